/*
 * Turns the visits read by the store into what the range views show: a layout and matching rows
 * for the client view and for the investigation view, and the printed lines of the client list.
 * Rows carry texts in column order and the bill amount apart, under its column number, so that
 * ViewGrid can format and sum it. Nothing is read from the database here.
 */
#include "range_lists.h"

#include "day_lists.h"
#include "view_store.h"

#include <core/registry/editions.h>

using namespace Qt::StringLiterals;

namespace views {

namespace {

// The age with the first letter of its unit ("25 Y").
QString shortAge(const QString &age, const QString &period)
{
    return age + u' ' + period.left(1);
}

// Joins the stored parts as they are; 05, 03 and 2024 give 05/03/2024, the form that viewWorkbook
// recognises as a date.
QString visitDate(const ListedVisit &v)
{
    return v.day + u'/' + v.month + u'/' + v.year;
}

QString serialShown(const ListedVisit &v, const core::ViewRules &rules)
{
    return rules.listsRegNo ? v.regNo : v.snoYear;
}

} // namespace

QString investigationText(const QStringList &names)
{
    QString text;
    for (const QString &name : names) {
        // The text is trimmed before each name and not after the last, so "CBC" and "ESR " give
        // "CBC , ESR " with its closing space. An empty name in the middle still takes its
        // separator: "A", "" and "B" give "A , , B".
        text = text.trimmed();
        if (!text.isEmpty())
            text += u" , "_s;
        text += name;
    }
    return text;
}

// Column numbers tie this layout to other code: clientRows gives its cells in this order and files
// the amount under 6, clientAddressColumns names 5 and 9, and the last value puts "Total" in
// column 5. A column put in or taken out moves them all.
ViewLayout clientLayout()
{
    return {{{u"Sr. No"_s, 500, leftAligned},
             {u"OPD No."_s, 800, leftAligned},
             {u"Date"_s, 1000, leftAligned},
             {u"Patient Name"_s, 2000, leftAligned, false, true},
             {u"Age"_s, 800, leftAligned},
             {u"Address"_s, 2000, leftAligned, false, true},
             {u"Bill Amount"_s, 1000, rightAligned, true},
             {u"Code"_s, 0},
             {u"OldPatientCode"_s, 0},
             {u"Client"_s, 1500},
             {u"Investigation"_s, 3000}},
            5};
}

QList<ViewRow> clientRows(const QList<ListedVisit> &visits, const core::ViewRules &rules)
{
    QList<ViewRow> rows;
    for (const ListedVisit &v : visits) {
        // Two cells are left empty for ViewGrid::fill, which writes the row number into column 0
        // and the amount into column 6.
        rows.append({{QString(),
                      serialShown(v, rules),
                      visitDate(v),
                      listedName(v.patient.salutation, v.patient.name),
                      shortAge(v.patient.age, v.patient.agePeriod),
                      v.patient.add1,
                      QString(),
                      v.patientCode,
                      v.oldPatientCode,
                      v.clientName,
                      investigationText(v.investigations)},
                     {{6, v.billFees}}});
    }
    return rows;
}

// The same ties hold here, with the amount in 10, "Total" in 7 and investigationAddressColumns at
// 7 and 13. Column 13 has neither heading nor width.
ViewLayout investigationLayout()
{
    return {{{u"Sr. No"_s, 500, leftAligned},
             {u"OPD No."_s, 800, leftAligned},
             {u"Date"_s, 1000, leftAligned},
             {u"Patient Name"_s, 2000, leftAligned, false, true},
             {u"Fathers Name"_s, 1500},
             {u"Age"_s, 800, leftAligned},
             {u"Sex"_s, 500},
             {u"Address"_s, 2000, leftAligned, false, true},
             {u"Mobile"_s, 1000},
             {u"CT Score"_s, 700},
             {u"Bill Amount"_s, 1000, rightAligned, true},
             {u"Code"_s, 0},
             {u"OldPatientCode"_s, 0},
             {QString(), 0},
             {u"Investigation"_s, 3000}},
            7};
}

QList<ViewRow> investigationRows(const QList<ListedVisit> &visits, const core::ViewRules &rules)
{
    QList<ViewRow> rows;
    for (const ListedVisit &v : visits) {
        // add3 goes under the Mobile heading, and the CT Score cell stays empty.
        rows.append({{QString(),
                      serialShown(v, rules),
                      visitDate(v),
                      listedName(v.patient.salutation, v.patient.name),
                      v.patient.fhName,
                      shortAge(v.patient.age, v.patient.agePeriod),
                      v.patient.sex,
                      v.patient.add1 + u' ' + v.patient.add2,
                      v.patient.add3,
                      QString(),
                      QString(),
                      v.patientCode,
                      v.oldPatientCode,
                      QString(),
                      investigationText(v.investigations)},
                     {{10, v.billFees}}});
    }
    return rows;
}

QList<platform::reportengine::ScratchLine> clientPrintLines(const QList<ListedVisit> &visits)
{
    QList<platform::reportengine::ScratchLine> lines;
    int number = 0;
    for (const ListedVisit &v : visits) {
        QString name = v.patient.salutation + u' ' + v.patient.name;
        if (!v.patient.fhName.trimmed().isEmpty())
            name += u"  F/H: "_s + v.patient.fhName;
        platform::reportengine::ScratchLine line;
        // The texts go by position, so the empty seventh one keeps the address and the
        // investigations in their places. Name and address are cut to 50 characters and the
        // investigations to 250.
        line.texts = {QString::number(++number),
                      visitDate(v),
                      v.snoYear,
                      name.trimmed().left(50),
                      v.patient.sex,
                      shortAge(v.patient.age, v.patient.agePeriod),
                      QString(),
                      (v.patient.add1 + u' ' + v.patient.add2 + u' ' + v.patient.add3).left(50),
                      investigationText(v.investigations).left(250)};
        // The amount is rounded to two decimals as Money first and only then becomes a double.
        line.col11 = v.billFees.rounded(2).toDouble();
        lines.append(line);
    }
    return lines;
}

} // namespace views
