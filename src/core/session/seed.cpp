/*
 * Builds the starting rows of a new database from constant tables and hands them to the insert
 * functions of seed_store. Facilities and report titles are first expanded into one flat list,
 * then numbered and split into flags; the questionnaire is numbered in the same way.
 * seedNewDatabase runs all the steps in one transaction. Position matters in the tables: it gives
 * the serial number, and for the report titles and the questions the code as well, so an entry put
 * in the middle shifts the codes after it.
 */
#include "seed.h"

#include "password.h"
#include "seed_store.h"

#include <platform/db/transaction.h>
#include <platform/settings/clock.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// The rights a facility code offers.
enum Offer { View = 1, Add = 2, Edit = 4, Delete = 8, All = View | Add | Edit | Delete };

// One entry of the table below. `offers` is a sum of Offer bits: View | Edit is 1 + 4 = 5.
struct Facility
{
    const char *code;
    const char *name; // the menu item the code governs, as the rights editor lists it
    int offers;
};

// clang-format off
const Facility facilities[] = {
    {"F1", "File > User", View | Add | Edit},
    {"F2", "File > User Rights", View | Edit},
    {"F3", "File > Backup", View},
    {"F4", "File > Restore", View},
    {"M1", "Master > Doctor", All},
    {"M2", "Master > Procedure", All},
    {"M3", "Master > Income/Expense", All},
    {"M4", "Master > Equipment", All},
    {"M5", "Master > Investigation", All},
    {"M6", "Master > Investigation Charges", All},
    {"M7", "Master > Diagnostic Center", All},
    {"T01", "Transactions > Out Door", All},
    {"T02", "Transactions > Out Door Discount", All},
    {"T03", "Transactions > Refund (Out Door)", All},
    {"T04", "Transactions > In Door", All},
    {"T05", "Transactions > In Door Bill", All},
    {"T06", "Transactions > Medicine Dues", All},
    {"T07", "Transactions > In Door Receipt", All},
    {"T08", "Transactions > In Door Discount", All},
    {"T09", "Transactions > Medicine Receive", All},
    {"T10", "Transactions > Change Room", All},
    {"T11", "Transactions > Refund (Indoor)", All},
    {"T12", "Transactions > Income", All},
    {"T13", "Transactions > Expense", All},
    {"T14", "Transactions > Equipment", All},
    {"T15", "Transactions > Incentive", View},
    {"T16", "Transactions > Final Bill", View},
    {"T17", "Transactions > Search", View},
    {"RM1", "Report > Master > Doctor", View},
    {"RM2", "Report > Master > Procedure", View},
    {"RM3", "Report > Master > Investigation List", View},
    {"RM4", "Report > Master > Equipment List", View},
    {"RM5", "Report > Master > Diagnostic Center List", View},
    {"RM6", "Report > Master > Investigation Rate List", View},
    {"RM7", "Report > Master > User", View},
};
// clang-format on

// Report > Summary (RSnn) and Report > Detail (RDnn) carry one code per item of the same title.
const char *const collectionReports[] = {
    "Day Wise Fees Collection - Out Door",
    "Day Wise Fees Collection - Procedure",
    "Day Wise Fees Collection - Consulting & Registration",
    "Day Wise Fees Collection - Investigation",
    "Day Wise Receipts - In Door",
    "Day Wise Other Income",
    "Day Wise Expense",
    "Day Wise Refund(Indoor)",
    "Day Wise Refund(Outdoor)",
    "Fees Collection - Out Door",
    "Receipts Collection - Indoor",
    "Collection - Other Income",
    "User Expenses",
    "User Refund(Indoor)",
    "User Refund(Outdoor)",
    "Doctor's Visit Collection",
    "Incentive",
    "Diagnostic Center's Collection",
};

// The position gives the code, RC01 to RC03.
const char *const consolidatedReports[] = {
    "Day Wise Collection",
    "Doctor Collection",
    "User Collection",
};

// The position gives the code here too, but without a leading zero: WR1 to WR22.
const char *const windowsReports[] = {
    "OutDoor Register",
    "OutDoor Register : Lab",
    "OutDoor Register - Category Wise",
    "OutDoor Register - Category Wise : Lab",
    "Investigation - Category Wise Summary",
    "Investigation - Category Wise Count",
    "Investigation - Category Wise Summary : Lab",
    "Investigation - Category Wise Count : Lab",
    "Indoor Register - Summary",
    "Indoor Register - Detail",
    "Category Wise Investigation",
    "Category Wise Vaccination",
    "Analysis",
    "Diagnostic Center's Investigation",
    "Lab Register",
    "Diagnostic Center's Investigation (Lab)",
    "Vaccine Chart",
    "Generate Label",
    "Generate Label - Category",
    "Generate Label - Area",
    "Generate Label - City",
    "Generate Label - State",
};

// The quality-of-life questionnaire of edition 15's outdoor visits: how much each of these
// troubled the patient, from "Not at all" to "Very much". A mark grows with the burden, so the
// one item said in good words counts its answers the other way round.
struct QuestionnaireItem
{
    const char *name;
    // One mark for each answer, from "Not at all" to "Very much". In the reversed last item "Not
    // at all" therefore scores 4 and "Very much" 1.
    int marks[4];
};

// clang-format off
const QuestionnaireItem questionnaireItems[] = {
    {"Lying awake at night or waking too early", {1, 2, 3, 4}},
    {"Aches or pain in any part of the body", {1, 2, 3, 4}},
    {"Difficulty moving about the house", {1, 2, 3, 4}},
    {"Difficulty climbing a flight of steps", {1, 2, 3, 4}},
    {"Needing help to wash, dress or use the toilet", {1, 2, 3, 4}},
    {"Eating less because food does not appeal", {1, 2, 3, 4}},
    {"Feeling low, sad or without hope", {1, 2, 3, 4}},
    {"Worrying about one's health", {1, 2, 3, 4}},
    {"Leaving housework, shopping or work undone", {1, 2, 3, 4}},
    {"Tiredness that rest does not take away", {1, 2, 3, 4}},
    {"Keeping away from family, friends or outings", {1, 2, 3, 4}},
    {"Enjoying the day as much as before the illness", {4, 3, 2, 1}},
};
// clang-format on

QList<SeedQuestion> seedQuestions()
{
    // Code and serial number are the same count, the code as text. As text "10" sorts before "2",
    // so the number is what keeps the list in order.
    QList<SeedQuestion> rows;
    int serial = 0;
    for (const auto &item : questionnaireItems) {
        ++serial;
        rows.append({QString::number(serial),
                     QString::fromUtf8(item.name),
                     serial,
                     {item.marks[0], item.marks[1], item.marks[2], item.marks[3]}});
    }
    return rows;
}

// Not the FacilityRow of rights_store.h: this one is an intermediate step that keeps the offers as
// bits and has no serial number yet.
struct FacilityRow
{
    QString code;
    QString name;
    int offers;
    bool report;
};

// Joins the fixed facilities and the generated report codes into one list, whose order becomes the
// SerialNo order.
QList<FacilityRow> facilityRows()
{
    QList<FacilityRow> rows;
    for (const auto &facility : facilities) {
        const QString code = QString::fromLatin1(facility.code);
        // Of the codes in this table, the first letter R marks RM1 to RM7 as reports; the F, M and
        // T codes are not.
        rows.append(
            {code, QString::fromUtf8(facility.name), facility.offers, code.startsWith(u'R')});
    }
    // Each call counts from 1 again. `names` is a generic reference so that an array keeps its
    // length and can be looped over whatever its size.
    const auto reports =
        [&rows](const QString &prefix, const QString &menu, int digits, const auto &names) {
            int number = 0;
            for (const char *name : names) {
                // `digits` is a minimum width filled with zeros: with 2 the ninth title becomes
                // RS09, with 1 it becomes WR9, and the tenth is WR10 without being cut. These
                // codes offer the view right alone, in line with opensByViewOnly.
                rows.append({prefix + u"%1"_s.arg(++number, digits, 10, QLatin1Char('0')),
                             menu + QString::fromUtf8(name),
                             View,
                             true});
            }
        };
    // The same titles are used for both menus, so RS05 and RD05 name the same report, once as a
    // summary and once in detail.
    reports(u"RS"_s, u"Report > Summary > "_s, 2, collectionReports);
    reports(u"RD"_s, u"Report > Detail > "_s, 2, collectionReports);
    reports(u"RC"_s, u"Report > Consolidated Summary > "_s, 2, consolidatedReports);
    reports(u"WR"_s, u"Windows Report > "_s, 1, windowsReports);
    return rows;
}

// The serial number runs on through all groups: F1 is 1, RM7 is 35, RS01 is 36 and WR22 is 96.
QList<SeedFacility> seedFacilities()
{
    QList<SeedFacility> rows;
    int serial = 0;
    for (const auto &row : facilityRows()) {
        // Each bit test fills one flag in the order view, add, edit, delete. F1 offers 1 + 2 + 4 =
        // 7, which gives true, true, true, false.
        rows.append({row.code,
                     ++serial,
                     row.name,
                     row.report,
                     {bool(row.offers & View),
                      bool(row.offers & Add),
                      bool(row.offers & Edit),
                      bool(row.offers & Delete)}});
    }
    return rows;
}

void seedRights(const QSqlDatabase &db)
{
    const QString admin = QString::fromLatin1(builtInUserCode);
    // The built-in user holds every right its code offers.
    insertFacilities(db, seedFacilities(), admin);
    insertEveryOtherRight(db, admin);
}

void seedUser(const QSqlDatabase &db)
{
    const QString login = u"ADMIN"_s;
    // An empty hash means failure. It is checked before the insert, so the user is not stored
    // without a password, and the exception leaves seedNewDatabase ahead of its commit.
    const QString password = hashPassword(login); // a new user's password is the login name
    if (password.isEmpty())
        throw PasswordError(u"The password of the built-in user cannot be stored."_s);
    insertSeedUser(db, {QString::fromLatin1(builtInUserCode), u"Administrator"_s, login, password});
}

// On a day in February 2025 the year starts on 1 April 2024 and ends on 31 March 2025. It is
// stored as label "2024", start "01", "04", "2024" and end "31", "03", "2025".
void seedYear(const QSqlDatabase &db)
{
    const QDate start = financialYearStart(platform::clock::today());
    const QDate end = start.addYears(1).addDays(-1);
    // Days and months are stored as two-digit texts, so 4 becomes "04".
    const auto two = [](int value) { return u"%1"_s.arg(value, 2, 10, QLatin1Char('0')); };
    insertSeedYear(db,
                   {QString::number(start.year()),
                    two(start.day()),
                    two(start.month()),
                    QString::number(start.year()),
                    two(end.day()),
                    two(end.month()),
                    QString::number(end.year())});
}

} // namespace

// January to March belong to the year that began the April before: February 2025 gives 1 April
// 2024, while 1 April 2025 gives itself. The day must be a valid date.
QDate financialYearStart(const QDate &day)
{
    return QDate(day.month() >= 4 ? day.year() : day.year() - 1, 4, 1);
}

// Meant for tables that exist but do not hold these rows yet, since the steps insert without
// looking for earlier ones.
void seedNewDatabase(const QSqlDatabase &db, int edition)
{
    // The commit comes after the last insert, so an exception from a step skips it.
    db::Transaction transaction(db);
    seedRights(db);
    seedUser(db);
    // By default edition 101, the general edition whose bed map is built from the room master.
    insertSeedCompany(db, edition, u"New Hospital"_s);
    seedYear(db);
    // Gives "Unit 1" to "Unit 3", on days 1 to 3.
    insertUnits(db, 3);
    insertBanks(db, {{u"1"_s, u"Cash"_s}});
    insertSexes(db, {{u"M"_s, u"Male"_s}, {u"F"_s, u"Female"_s}});
    insertQuestions(db, seedQuestions());
    transaction.commit();
}

} // namespace core
