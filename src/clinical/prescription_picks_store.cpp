/*
 * Looks up what the pad's dialogs offer for picking and what they need to work out a line. Each
 * master lookup runs one query and turns its rows into values by column position, so a select list
 * and the code that reads it must keep the same order. Lists arrive sorted by name from the
 * database. A missing row is an ordinary answer (nullopt, 0 or an empty list), while a check-up
 * with an unfilled range is an error.
 */
#include "prescription_picks_store.h"

#include <core/clinical/patient_visits.h>
#include <core/text/runtime_errors.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/error.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

std::optional<CheckupRanges> checkupRanges(const QSqlDatabase &db, const QString &code)
{
    auto row = db::run(db,
                       u"SELECT AllowedValues, StartValue, EndValue, Gap, StartValue2, EndValue2,"
                       u" Gap2 FROM DailyCheckup WHERE Code = ?"_s,
                       {code});
    if (!row.next())
        return std::nullopt;
    // Columns 1 to 6 are the two ranges. Both must be filled even when the check-up takes one
    // value. AllowedValues, column 0, is not tested.
    for (int col = 1; col <= 6; ++col) {
        if (row.value(col).isNull())
            throw platform::Error(core::runtime::invalidUseOfNull, u"Invalid use of Null"_s);
    }
    CheckupRanges found;
    // The comparison is on trimmed text, so anything other than "2", including a blank, means one
    // value.
    found.twoValues = db::text(row, 0).trimmed() == u"2"_s;
    found.ranges = {{db::number(row, 1), db::number(row, 2), db::number(row, 3)},
                    {db::number(row, 4), db::number(row, 5), db::number(row, 6)}};
    return found;
}

namespace {

// The statement must select the code first and the name second.
QList<kit::Offer> offersOf(const QSqlDatabase &db, const QString &sql)
{
    QList<kit::Offer> offers;
    auto rows = db::run(db, sql);
    while (rows.next())
        offers.append({db::text(rows, 0), db::text(rows, 1)});
    return offers;
}

} // namespace

QList<kit::Offer> diagnosisOffers(const QSqlDatabase &db)
{
    return offersOf(db, u"SELECT Code, Name FROM Diagnosis ORDER BY Name"_s);
}

QList<kit::Offer> adviceOffers(const QSqlDatabase &db)
{
    return offersOf(db, u"SELECT Code, Name FROM Advice ORDER BY Name"_s);
}

QList<CodeName> examinations(const QSqlDatabase &db)
{
    return codeNames(db::run(db, u"SELECT Code, Name FROM ExaminationMaster ORDER BY Name"_s));
}

QList<CodeName> subExaminations(const QSqlDatabase &db, const QString &examinationCode)
{
    return codeNames(db::run(db,
                             u"SELECT Code, Name FROM ExaminationSubMaster"
                             u" WHERE ExaminationCode = ? ORDER BY Name"_s,
                             {examinationCode}));
}

QStringList fromWhenWords(const QSqlDatabase &db)
{
    QStringList words;
    auto rows = db::run(db, u"SELECT Name FROM ExaminationFromWhen ORDER BY Name"_s);
    while (rows.next())
        words << db::text(rows, 0);
    return words;
}

QList<FindingRow>
findings(const QSqlDatabase &db, const QString &examinationCode, const QString &subCode)
{
    // NULL, an empty text and blanks all count as no sub-examination. That condition has no
    // placeholder, so the sub-code is added to the values only in the other case, which keeps
    // values and placeholders equal in number.
    const QString underSub = subCode.isEmpty() ? u"TRIM(COALESCE(ExaminationSubCode, '')) = ''"_s
                                               : u"ExaminationSubCode = ?"_s;
    QVariantList values{examinationCode};
    if (!subCode.isEmpty())
        values << subCode;
    // Left and Right are SQL keywords, so these column names have to be quoted.
    auto rows =
        db::run(db,
                u"SELECT "_s + db::quoted(u"Left"_s) + u", Name, "_s + db::quoted(u"Right"_s)
                    + u", Code, ExaminationCode, ExaminationSubCode FROM ExaminationActual"
                      u" WHERE ExaminationCode = ? AND "_s
                    + underSub + u" ORDER BY Name"_s,
                values);
    QList<FindingRow> list;
    while (rows.next()) {
        list.append({db::yesNo(rows, 0),
                     db::text(rows, 1),
                     db::yesNo(rows, 2),
                     db::text(rows, 3),
                     db::text(rows, 4),
                     db::text(rows, 5)});
    }
    return list;
}

double qtyInOneDay(const QSqlDatabase &db, const QString &whenCode)
{
    auto row =
        db::run(db, u"SELECT QtyInOneDay FROM MedicineProcessWhen WHERE Code = ?"_s, {whenCode});
    // An unknown instruction gives 0, so a caller cannot tell it from one whose quantity is 0.
    return row.next() ? db::number(row, 0) : 0;
}

QList<core::MedicineLine> lastPrescription(const QSqlDatabase &db, const QString &visitCode)
{
    const auto visits = core::patientVisitsNewestFirst(db, visitCode);
    // The list runs from newest to oldest, so the first code that differs is the newest other
    // visit. With visits C, B, A, asking for C gives B and asking for A gives C. The search stops
    // there even if that visit has no medicines.
    for (const auto &visit : visits) {
        if (visit.patientCode != visitCode)
            return storedMedicines(db, visit.patientCode);
    }
    return {};
}

} // namespace clinical
