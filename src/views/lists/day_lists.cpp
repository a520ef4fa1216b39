/*
 * Turns one day's visits, stays or entries into grid rows, with a matching set of columns for each
 * list. A list number selects the columns in dayListLayout and the reading in dayListRows, so a
 * change to one has to be carried into the other. Cells are matched to columns by position alone,
 * while amounts travel apart from the cells, keyed by column index. The edition's rules vary
 * widths, numbers shown and the stays chosen, but not the positions.
 */
#include "day_lists.h"

#include "view_store.h"

#include <core/calc/account_store.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>

using namespace Qt::StringLiterals;

namespace views {

namespace {

// A column for amounts. Row builders leave its cell empty and put the value in the row's amounts
// under the column's index, so moving such a column means changing that key too.
ViewColumn money(const QString &heading, int width)
{
    return {heading, width, rightAligned, true, false};
}

// The outdoor visits: the visit's code and its first visit's code are carried out of sight.
ViewLayout outdoorLayout()
{
    // Ten columns, in the order outdoorRows fills them: the fee is amount 5, the two codes at
    // width 0 are cells 6 and 7, and the doctor is cell 9.
    return {{{u"Sr. No"_s, 500, leftAligned},
             {u"OPD No."_s, 800, leftAligned},
             {u"Patient Name"_s, 2000, leftAligned, false, true},
             {u"Age"_s, 800, leftAligned},
             {u"Address"_s, 2000, leftAligned, false, true},
             money(u"Bill Amount"_s, 1000),
             {u"Code"_s, 0},
             {u"OldPatientCode"_s, 0},
             {u"New"_s, 1000},
             {u"Dr."_s, 1500}},
            4};
}

// Refunds and discounts share these seven columns and differ only in the heading of the amount,
// which is column 6.
ViewLayout outdoorEntryLayout(const QString &amountHeading)
{
    return {{{u"Sl.No"_s, 500, leftAligned},
             {u"S. No"_s, 800, leftAligned},
             {u"OPD No"_s, 800, leftAligned},
             {u"Patient Name"_s, 2000, leftAligned},
             {u"Age"_s, 800, leftAligned},
             {u"Address"_s, 2000, leftAligned},
             money(amountHeading, 1000)},
            5};
}

// The stays: the edition that lists the stays admitted on the day shows of the account the
// receipts alone, and no bed or dates.
ViewLayout stayLayout(bool admittedOnDay)
{
    // Picks the width for the edition: the first where stays admitted on the day are listed, the
    // second otherwise.
    const auto width = [admittedOnDay](int admitted, int other) {
        return admittedOnDay ? admitted : other;
    };
    // Columns an edition does not show get width 0 and are not removed. The indexes stay the same
    // in both, so stayRows can write amounts 5 to 9 and cells 10 to 12 without asking which
    // edition it is.
    return {{{u"Sl. No."_s, 500, leftAligned},
             {u"IPD No."_s, 800, leftAligned},
             {u"Name"_s, width(1500, 2000), leftAligned, false, true},
             {u"Age"_s, 800, leftAligned},
             {u"Address"_s, width(3500, 2000), leftAligned, false, true},
             money(u"Bill Amt."_s, width(0, 1000)),
             money(u"Receipt Amt."_s, 1000),
             money(u"Discount Amt."_s, width(0, 1000)),
             money(u"Refund Amt."_s, width(0, 1000)),
             money(u"Balance Amt."_s, width(0, 1000)),
             {u"Bed"_s, width(0, 800), leftAligned},
             {u"DOA"_s, width(0, 1000), leftAligned},
             {u"DOD"_s, width(0, 1000), leftAligned}},
            4};
}

// The first seven places match the outdoor entries, with the amount at 6, so entryRows can build
// both kinds; the bed follows as an eighth.
ViewLayout indoorEntryLayout(const QString &amountHeading)
{
    return {{{u"Sl.No"_s, 500, leftAligned},
             {u"S. No"_s, 800, leftAligned},
             {u"IPD No"_s, 800, leftAligned},
             {u"Patient Name"_s, 2000, leftAligned},
             {u"Age"_s, 800, leftAligned},
             {u"Address"_s, 2000, leftAligned},
             money(amountHeading, 1000),
             {u"Bed"_s, 1000, leftAligned}},
            5};
}

QString ageText(const QString &age, const QString &period)
{
    return age + u' ' + period;
}

// A visit gives one row for each of its doctors, and one row when it has none.
QList<ViewRow> outdoorRows(const QList<DayVisit> &visits, const core::ViewRules &rules)
{
    QList<ViewRow> rows;
    for (const DayVisit &v : visits) {
        // The codes are compared by their Val and not as text. A visit whose first visit's code is
        // its own counts as new, and one that points to another visit as a follow up.
        const bool first = core::Val(v.oldPatientCode) == core::Val(v.patientCode);
        ViewRow row{{QString(),
                     rules.listsRegNo ? v.regNo : v.snoYear,
                     listedName(v.patient.salutation, v.patient.name),
                     ageText(v.patient.age, v.patient.agePeriod),
                     v.patient.add1,
                     QString(),
                     v.patientCode,
                     v.oldPatientCode,
                     first ? u"New"_s : u"Follow up"_s,
                     QString()},
                    {{5, v.billFees}}};
        // With doctors A and B, the first pass writes "Dr. A" into the visit's row; the second
        // appends that row, starts a blank one and writes "Dr. B" there. The last row in hand is
        // appended after the loop.
        for (int at = 0; at < v.doctors.size(); ++at) {
            const QString doctor = u"Dr. "_s + v.doctors.at(at);
            if (at > 0) {
                rows.append(row);
                // Ten empty cells are needed because cell 9 is assigned next. The amounts are left
                // empty, so the fee stands on the visit's first row and is not repeated for each
                // further doctor.
                row = {QStringList(10), {}, false};
            }
            row.cells[9] = doctor;
        }
        // Appends the last doctor's row, or the visit's only row when it has no doctors and the
        // loop did not run.
        rows.append(row);
    }
    return rows;
}

// A refund or discount of a visit, or a refund, discount, bill or receipt of a stay; the
// patient's name without the salutation, whatever the font.
QList<ViewRow> entryRows(const QList<DayEntry> &entries, bool indoor)
{
    QList<ViewRow> rows;
    for (const DayEntry &e : entries) {
        ViewRow row{{QString(),
                     e.number,
                     indoor ? e.ipdNo : e.opdNo,
                     e.name,
                     ageText(e.age, e.agePeriod),
                     e.add1,
                     QString()},
                    {}};
        // The bed becomes cell 7, which only the indoor layout has; the indoor argument must
        // therefore agree with the layout chosen for the list.
        if (indoor)
            row.cells << e.bedName;
        // An entry without an amount is still listed, with nothing under column 6.
        if (e.amount)
            row.amounts.insert(6, *e.amount);
        rows.append(row);
    }
    return rows;
}

// The parts are joined as stored, with no padding: 5, 3 and 2001 give "5/3/2001".
QString storedDate(const QString &day, const QString &month, const QString &year)
{
    return day + u'/' + month + u'/' + year;
}

QList<ViewRow> stayRows(const QSqlDatabase &db,
                        const QList<DayStay> &stays,
                        const core::ViewRules &rules,
                        QStringList *problems)
{
    // The codes are collected first so that one call works out the accounts for the whole list,
    // instead of one call per stay.
    QStringList codes;
    for (const DayStay &s : stays)
        codes << s.code;
    const auto accounts = core::getPatientBillAmounts(db, codes);
    QList<ViewRow> rows;
    for (const DayStay &s : stays) {
        // The five empty cells hold the places of the amounts, 5 to 9, so that the bed, admission
        // and discharge land in 10, 11 and 12.
        ViewRow row{{QString(),
                     s.ipdNo,
                     listedName(s.salutation, s.name),
                     ageText(s.age, s.agePeriod),
                     s.add1 + u' ' + s.add2 + u' ' + s.add3,
                     {},
                     {},
                     {},
                     {},
                     {},
                     s.bedName,
                     storedDate(s.admittedDay, s.admittedMonth, s.admittedYear),
                     storedDate(s.dischargedDay, s.dischargedMonth, s.dischargedYear)},
                    {}};
        // Without an account the row keeps no amounts, and the reason is noted under the IPD
        // number; when the caller passes null for problems, the reason is dropped.
        const core::AccountOrProblem made = accounts.value(s.code);
        if (const auto &account = made.account) {
            // The amount taken at admission counts as received, but not in the balance.
            const core::Money receipts =
                account->receipts + (rules.indoorAdmittedOnDay ? s.admissionAmount : core::Money());
            // With receipts of 500 and 200 taken at admission, column 6 shows 700 in the edition
            // that lists the day's admissions and 500 in the other. Column 9 comes from the
            // account itself and is the same in both.
            row.amounts = {{5, account->charges},
                           {6, receipts},
                           {7, account->discounts},
                           {8, account->refunds},
                           {9, account->balance()}};
        } else if (problems) {
            *problems << u"IPD No. %1: %2"_s.arg(s.ipdNo, made.problem);
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

QString listedName(const QString &salutation, const QString &name)
{
    // A font name made only of blanks counts as none.
    if (!core::globals().gstrHindiFontName.trimmed().isEmpty())
        return name;
    return salutation + u' ' + name;
}

ViewLayout dayListLayout(int list, const core::ViewRules &rules)
{
    // The list arrives as a plain number, so one outside the eight is possible; it gives a layout
    // without columns here and no rows in dayListRows.
    switch (list) {
    case OutdoorVisits:
        return outdoorLayout();
    case OutdoorRefunds:
        return outdoorEntryLayout(u"Ref. Amount"_s);
    case OutdoorDiscounts:
        return outdoorEntryLayout(u"Disc. Amount"_s);
    case IndoorStays:
        return stayLayout(rules.indoorAdmittedOnDay);
    case IndoorRefunds:
        return indoorEntryLayout(u"Ref. Amount"_s);
    case IndoorDiscounts:
        return indoorEntryLayout(u"Disc. Amount"_s);
    case IndoorBills:
        return indoorEntryLayout(u"Bill. Amount"_s);
    case IndoorReceipts:
        return indoorEntryLayout(u"Rec. Amount"_s);
    default:
        return {};
    }
}

QList<ViewRow> dayListRows(const QSqlDatabase &db,
                           int list,
                           const QDate &day,
                           const core::ViewRules &rules,
                           QStringList *problems)
{
    switch (list) {
    case OutdoorVisits:
        return outdoorRows(outdoorVisitsOn(db, day), rules);
    case OutdoorRefunds:
        return entryRows(entriesOn(db, DayEntries::OutdoorRefunds, day), false);
    case OutdoorDiscounts:
        return entryRows(entriesOn(db, DayEntries::OutdoorDiscounts, day), false);
    // The rule that picks the stays also picks the widths in dayListLayout. Both calls need the
    // same rules, or the columns shown would not suit the stays read.
    case IndoorStays: {
        const StaysOfDay which =
            rules.indoorAdmittedOnDay ? StaysOfDay::Admitted : StaysOfDay::InHospital;
        return stayRows(db, staysOn(db, day, which), rules, problems);
    }
    // The last argument is true for the indoor lists, which adds the bed and takes the IPD number
    // in place of the OPD number.
    case IndoorRefunds:
        return entryRows(entriesOn(db, DayEntries::IndoorRefunds, day), true);
    case IndoorDiscounts:
        return entryRows(entriesOn(db, DayEntries::IndoorDiscounts, day), true);
    case IndoorBills:
        return entryRows(entriesOn(db, DayEntries::IndoorBills, day), true);
    case IndoorReceipts:
        return entryRows(entriesOn(db, DayEntries::IndoorReceipts, day), true);
    default:
        return {};
    }
}

} // namespace views
