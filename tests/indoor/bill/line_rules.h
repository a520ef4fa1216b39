#pragma once

#include <indoor/bill/bill_layout.h>
#include <indoor/bill/variants/bill_lines.h>
#include <platform/db/query.h>

#include <QSqlDatabase>
#include <QStringList>

// What a bill window's lines behaviour says, as the tests compare it.
namespace lineRules {

// The buttons of the kinds the window offers, left to right.
inline QStringList offered(const indoor::BillLines &lines)
{
    QStringList buttons;
    for (const indoor::BillLineKind &kind : indoor::billLineKinds()) {
        if (lines.offers(kind))
            buttons << kind.button;
    }
    return buttons;
}

// The lines proposed for a bill without OT lines.
inline QStringList otLines(const indoor::BillLines &lines)
{
    for (const indoor::TypedLineKind &kind : indoor::typedLineKinds()) {
        if (kind.typeCode == 8)
            return lines.firstLines(kind);
    }
    return {};
}

// X-RAY (I1) costs 200 of its own and 150 at CITY LAB (D1).
inline void xRay(const QSqlDatabase &db)
{
    using namespace Qt::StringLiterals;
    platform::db::run(db,
                      u"INSERT INTO Diagnostic (Code, Name, ShortName) VALUES ('D1', 'CITY LAB',"
                      u" 'CL')"_s);
    platform::db::run(db,
                      u"INSERT INTO Investigation (Code, Name, Amount) VALUES ('I1', 'X-RAY',"
                      u" 200)"_s);
    platform::db::run(db,
                      u"INSERT INTO InvestigationCharges (DiagCode, InvCode, Amount) VALUES"
                      u" ('D1', 'I1', 150)"_s);
}

// The kinds of the editions that bill charges only (5) and of the others.
inline const QStringList chargeKinds{QStringLiteral("cmdRegistrationCharges"),
                                     QStringLiteral("cmdRoom"),
                                     QStringLiteral("cmdOTCharges"),
                                     QStringLiteral("cmdOthers")};
inline const QStringList otherKinds{QStringLiteral("cmdOperativeProcedure"),
                                    QStringLiteral("cmdProcedure"),
                                    QStringLiteral("cmdRoom"),
                                    QStringLiteral("cmdDrVisit"),
                                    QStringLiteral("cmdOTCharges"),
                                    QStringLiteral("cmdInvestigation"),
                                    QStringLiteral("cmdEquipment"),
                                    QStringLiteral("cmdOthers")};

} // namespace lineRules
