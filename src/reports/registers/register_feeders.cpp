/*
 * Turns the visits or admissions of a period into register rows and opens the window that shows
 * them. A table holds one row of settings for each feeder, and feedRegisterLines follows that row:
 * it reads the lines, refills or empties crptFields2 where the row says so, and returns the lines
 * with the window kind, the heading and the document name. feedRegister then stores the lines in
 * crptFields, whereas runRegisterFeeder passes them through showFedRegister, which does the
 * reading in the background and builds the window afterwards. Edition and session settings are
 * read from globals along the way, so the background work first puts a snapshot of the session in
 * force.
 */
#include "register_feeders.h"

#include "day_counter.h"
#include "investigation_summary.h"
#include "register_dispatch.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/background.h>
#include <platform/ui/guard.h>
#include <reports/output_stage.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
namespace db = platform::db;
namespace ui = platform::ui;
using namespace platform::reportengine;

namespace reports {

namespace {

// What a register reads.
enum class Source { Visits, Admissions };

// Where sex and age go.
enum class SexAge {
    Together,        // Col5 sex and age, col6 left empty; as Apart under an "Age" column
    Apart,           // Col5 sex, col6 age
    WithReceiptMode, // Col5 both, col6 the receipt mode
    // The layout of admissionLines, which writes this order without looking at the setting;
    // visitLines has no branch for it and would leave col6 empty.
    AgeThenSex,      // Col5 age, col6 sex
};

// TrimmedTo50 drops the outer blanks before it cuts, so the blank left by an empty salutation does
// not use up one of the 50 characters; To50 cuts the text as it was built.
enum class NameCut { TrimmedTo50, To50, Whole };

enum class Heading {
    Times,       // dates and times, dates alone where the edition says so
    Dates,       // dates alone, in every edition
    AlwaysTimes, // dates and times in every edition
    None,
};

// The row of the feeder table for one register.
struct FeederRow
{
    RegisterFeeder feeder;
    QString name;
    Source source;
    // admissionLines does not read this; the Indoor row fills it because the braces go by
    // position.
    VisitTables tables;
    RegisterWindowKind window;
    int type;
    SexAge sexAge;
    // Read for visits only: admissionLines keeps the whole period.
    bool ageLetter; // a period longer than one character is cut to its first
    NameCut nameCut;
    // Takes effect only when the session also names a Hindi font.
    bool hindi;
    Heading heading;
    BillHeaderBy billHeader;
    bool phoneAfterService; // the service or disease text followed by the telephone number
    // When false it also keeps the edition's selection by time out of the visit query.
    bool editionTexts;      // the registration text and the visits' investigations
    // What becomes of crptFields2: left alone (no value), or emptied and, where the edition
    // shows the investigations, refilled from this source.
    std::optional<SummarySource> summary;
};

using K = RegisterWindowKind;

// clang-format off
const QList<FeederRow> &feederRows()
{
    // A new feeder needs a row here, a case in documentWhat and, for its type and window, a row in
    // the dispatch table if the window is to have a layout.
    static const QList<FeederRow> rows{
        {RegisterFeeder::Outdoor, u"CrystalReportOutDoorRegister"_s, Source::Visits,
         VisitTables::Outdoor, K::Register, 151, SexAge::Together, true,
         NameCut::TrimmedTo50, true, Heading::Times, BillHeaderBy::SerialAndDate, true, true,
         SummarySource::OutdoorAndIndoor},
        {RegisterFeeder::OutdoorCategory, u"CrystalReportOutDoorRegisterCategory"_s,
         Source::Visits, VisitTables::Outdoor, K::Category, 151, SexAge::Apart, false,
         NameCut::TrimmedTo50, true, Heading::Dates, BillHeaderBy::SerialAndDate, true, true,
         SummarySource::OutdoorAndIndoor},
        {RegisterFeeder::OutdoorCategoryLab, u"CrystalReportOutDoorRegisterCategoryLab"_s,
         Source::Visits, VisitTables::Lab, K::Category, 154, SexAge::Apart, false,
         NameCut::TrimmedTo50, true, Heading::Times, BillHeaderBy::SerialAndDate, true, true,
         SummarySource::Lab},
        {RegisterFeeder::OutdoorLab, u"CrystalReportOutDoorRegisterLab"_s, Source::Visits,
         VisitTables::Lab, K::Register, 154, SexAge::Together, true,
         NameCut::TrimmedTo50, true, Heading::Times, BillHeaderBy::SerialAndDate, true, true,
         SummarySource::Lab},
        {RegisterFeeder::ReceiptMode, u"CrystalReportOutDoorRegisterReceiptMode"_s,
         Source::Visits, VisitTables::Outdoor, K::Register, 155, SexAge::WithReceiptMode, true,
         NameCut::TrimmedTo50, true, Heading::Times, BillHeaderBy::SerialAndDate, true, true,
         SummarySource::ReceiptMode},
        {RegisterFeeder::Indoor, u"CrystalReportIndoorRegister"_s, Source::Admissions,
         VisitTables::Outdoor, K::Register, 150, SexAge::AgeThenSex, false, NameCut::To50, true,
         Heading::AlwaysTimes, BillHeaderBy::SerialAndDate, false, true, std::nullopt},
        {RegisterFeeder::Lab, u"CrystalReportLabRegister"_s, Source::Visits, VisitTables::Lab,
         K::Register, 153, SexAge::Apart, false, NameCut::Whole, false, Heading::None,
         BillHeaderBy::PatientAndDate, false, false, std::nullopt},
    };
    return rows;
}
// clang-format on

const FeederRow &rowOf(RegisterFeeder feeder)
{
    for (const FeederRow &row : feederRows()) {
        if (row.feeder == feeder)
            return row;
    }
    // Reaching this is undefined behaviour, not an error result, so each value of RegisterFeeder
    // must have its row.
    Q_UNREACHABLE();
}

// Joins the parts first and cuts last, so a long name loses the end of the fhName part before
// anything else. With salutation "Mr", name "A" and fhName "B" the text is "Mr A  F/H: B", or "A
// @ B" in the Hindi form, which leaves the salutation out.
QString nameText(const FeederRow &row,
                 const QString &salutation,
                 const QString &name,
                 const QString &fhName)
{
    // A font name of blanks counts as none.
    const bool hindi = row.hindi && !core::globals().gstrHindiFontName.trimmed().isEmpty();
    QString text = hindi ? name : salutation + u' ' + name;
    if (!fhName.trimmed().isEmpty())
        text += (hindi ? u"  @ "_s : u"  F/H: "_s) + fhName;
    switch (row.nameCut) {
    case NameCut::TrimmedTo50:
        return text.trimmed().left(50);
    case NameCut::To50:
        return text.left(50);
    case NameCut::Whole:
        break;
    }
    return text;
}

// With the letter wanted, "45" and "Years" give "45 Y"; a period with at most one character
// besides outer blanks is kept as stored.
QString ageText(const QString &age, const QString &period, bool letter)
{
    return age + u' ' + (letter && period.trimmed().size() > 1 ? period.left(1) : period);
}

// The cut comes after the joining, so the third part is the first to be shortened; an empty part
// still leaves its blank.
QString addressText(const QString &add1, const QString &add2, const QString &add3)
{
    return (add1 + u' ' + add2 + u' ' + add3).left(50);
}

// The nature of the service by the type of the visit's first charge line.
QString serviceText(std::optional<int> type)
{
    // A visit without a charge line type counts as 0 and so gets the single blank of the default,
    // like any type not listed.
    switch (type.value_or(0)) {
    case 3:
        return u"Consultancy"_s;
    case 1:
        return u"Procedure"_s;
    case 4:
        return u"Investigation"_s;
    case 10:
        return u"Vaccination"_s;
    default:
        return u" "_s;
    }
}

// Joins the parts as they are stored, without padding or checking them.
QString dateText(const QString &day, const QString &month, const QString &year)
{
    return day + u'/' + month + u'/' + year;
}

// Builds the period text of the heading. Without times two blanks stand before "To", with times
// one.
QString headingOf(const FeederRow &row, const RegisterPeriod &period)
{
    const auto date = [](const QDate &d) { return d.toString(u"dd/MM/yyyy"_s); };
    const auto time = [](const QTime &t) { return t.toString(u"HH:mm"_s); };
    // The edition's periodWithoutTimes acts on Heading::Times alone; AlwaysTimes is decided before
    // it is looked at.
    const bool times =
        row.heading == Heading::AlwaysTimes
        || (row.heading == Heading::Times && !core::currentEdition().registers.periodWithoutTimes);
    switch (row.heading) {
    case Heading::None:
        return {};
    case Heading::Dates:
    case Heading::Times:
    case Heading::AlwaysTimes:
        break;
    }
    if (!times)
        return date(period.from) + u"  To "_s + date(period.to);
    return date(period.from) + u' ' + time(period.timeFrom) + u" To "_s + date(period.to) + u' '
           + time(period.timeTo);
}

// Where the register puts the sex and the age: a layout whose sixth column is a shown "Age"
// takes the age there, so that it is never cut to the width of "Sex".
SexAge sexAgeOf(const FeederRow &row)
{
    // Only Together is open to the layout's columns; the other settings stand as the table gives
    // them.
    if (row.sexAge != SexAge::Together)
        return row.sexAge;
    const core::Edition &edition = core::currentEdition();
    const std::optional<RegisterDispatch> dispatch =
        registerDispatch(row.window, row.type, edition);
    // Without a layout there are no columns to ask, so the table's setting stays. Past this point
    // the layout pointer is set, because registerDispatch returns none for an empty one.
    if (!dispatch)
        return row.sexAge;
    RegisterContext context;
    context.type = row.type;
    context.edition = &edition;
    // The layout is run here just to read its grid. The context carries no more than the type and
    // the edition, so the columns found are those the layout chooses from these two.
    const QList<platform::reportengine::GridColumn> columns =
        dispatch->layout(context).grid.columns;
    // Index 5 is the sixth column, the one col6 fills. The size is tested first so that a shorter
    // grid is not read past its end.
    const bool ageColumn =
        columns.size() > 5 && columns.at(5).shown && columns.at(5).heading == u"Age"_s;
    return ageColumn ? SexAge::Apart : SexAge::Together;
}

VisitQuery visitQueryOf(const FeederRow &row)
{
    const core::RegisterLayouts &edition = core::currentEdition().registers;
    // The flag for the narrow layout does not depend on the feeder, but the time selection and the
    // registration columns also need editionTexts. The Lab feeder has that off and gets neither,
    // whatever the edition says.
    return {row.tables,
            row.billHeader,
            row.editionTexts && edition.selectsByTime,
            edition.outdoor == core::RegisterLayouts::Outdoor::Narrow,
            row.editionTexts && edition.registrationColumns};
}

// Reads the visits and, where the edition shows them, their investigations in one call each, then
// matches the two by visitKey while it builds one line for each visit.
QList<ScratchLine> visitLines(const QSqlDatabase &db,
                              const FeederRow &row,
                              const RegisterPeriod &period,
                              const FeedProgress &progress)
{
    const core::RegisterLayouts &edition = core::currentEdition().registers;
    const VisitQuery query = visitQueryOf(row);
    const bool service = query.firstLineType; // the narrow register's service column
    const bool investigations =
        row.editionTexts && edition.outdoor == core::RegisterLayouts::Outdoor::Investigations;
    const bool registration = query.firstLineCategory; // the registration columns
    // The investigations are read with the same query and period as the visits, so both cover the
    // same selection.
    const QList<VisitRow> visits = registerVisits(db, query, period, progress);
    const QHash<QString, QStringList> names =
        investigations ? visitInvestigations(db, query, period) : QHash<QString, QStringList>();
    // Worked out once before the loop, since it may run a whole layout.
    const SexAge sexAge = sexAgeOf(row);
    DayCounter counter;
    QList<ScratchLine> lines;
    lines.reserve(visits.size());
    for (const VisitRow &v : visits) {
        const QString age = ageText(v.patient.age, v.patient.agePeriod, row.ageLetter);
        const bool together = sexAge == SexAge::WithReceiptMode || sexAge == SexAge::Together;
        // The narrow layout shows the kind of service; the others show the disease name, or two
        // blanks for a visit without a disease code.
        QString service_ =
            service ? serviceText(v.firstLineType) : (v.hasDiseaseCode ? v.diseaseName : u"  "_s);
        // The cut includes the telephone number: a text of 47 characters and the three blanks fill
        // all 50 places and leave none for it.
        if (row.phoneAfterService)
            service_ = (service_ + u"   "_s + v.patient.phone).left(50);
        // Must come last: it replaces the service or disease text together with the telephone
        // number, and is not cut to 50.
        if (registration)
            service_ = v.regNo + u" / "_s + v.firstLineCategory;
        QString list;
        // A visit without investigations has no key in the hash and yields an empty list, so the
        // ninth text stays empty.
        for (const QString &name : names.value(visitKey(v.snoYear, v.fYear))) {
            // The comma waits until the list holds something other than blanks, so a blank first
            // name does not put a comma at the front.
            if (!list.trimmed().isEmpty())
                list += u", "_s;
            list += name;
        }
        // Stays empty for Together, where the age already stands beside the sex in Col5.
        QString col6;
        if (sexAge == SexAge::WithReceiptMode)
            col6 = v.receiptMode;
        else if (sexAge == SexAge::Apart)
            col6 = age;
        // The texts go by position, Col1 to Col9, so their order must match the layouts' columns.
        // For the Outdoor feeder a sex of "M" and an age of 45 years make Col5 "M 45 Y", unless
        // the layout shows an "Age" column.
        lines << ScratchLine{{counter.next(v.dayKey),
                              dateText(v.day, v.month, v.year),
                              v.snoYear,
                              nameText(row, v.patient.salutation, v.patient.name, v.patient.fhName),
                              together ? v.patient.sex + u' ' + age : v.patient.sex,
                              col6,
                              service_,
                              addressText(v.patient.add1, v.patient.add2, v.patient.add3),
                              list.left(250)},
                             v.billFees.toDouble()};
    }
    return lines;
}

// Builds ten texts for each admission, one more than a visit has. It takes no progress callback,
// so an admissions feed reports no rows while it reads.
QList<ScratchLine>
admissionLines(const QSqlDatabase &db, const FeederRow &row, const RegisterPeriod &period)
{
    const core::RegisterLayouts &edition = core::currentEdition().registers;
    // One edition flag changes three things together: the ninth text, the tenth text and where the
    // amount comes from.
    const bool roomAndCategory = edition.registrationColumns;
    DayCounter counter;
    QList<ScratchLine> lines;
    for (const AdmissionRow &a : registerAdmissions(db, edition.selectsByTime, period)) {
        const QString admitted = dateText(a.day, a.month, a.year);
        // Received less refunded: 500 received and 120 refunded give 380. With room and category
        // shown, this figure is replaced below.
        core::Money amount = a.received - a.refunded;
        if (roomAndCategory) {
            // The admission's amount counts only if its category was found, is not free and has a
            // name that is not blank; otherwise the row carries zero.
            const bool pays =
                a.categoryFound && !a.categoryFree && !a.categoryName.trimmed().isEmpty();
            amount = pays ? a.amount : core::Money();
        }
        // The admission date is written twice, as Col2 and Col8. Age and sex stand in Col5 and
        // col6, the reverse of a visit line whose sex and age are apart.
        lines << ScratchLine{
            {counter.next(a.dayKey),
             admitted,
             a.ipdNo,
             nameText(row, a.patient.salutation, a.patient.name, a.patient.fhName),
             ageText(a.patient.age, a.patient.agePeriod, false),
             a.patient.sex,
             addressText(a.patient.add1, a.patient.add2, a.patient.add3),
             admitted,
             roomAndCategory ? a.roomName : dateText(a.discDay, a.discMonth, a.discYear),
             roomAndCategory ? a.categoryName : a.finalDiag},
            amount.toDouble()};
    }
    return lines;
}

// What the register is called in its file name.
QString documentWhat(RegisterFeeder feeder)
{
    // The switch has no default, so a compiler that warns about unhandled values can point out a
    // new feeder; the empty text after it serves only a value outside the enumeration.
    switch (feeder) {
    case RegisterFeeder::Outdoor:
        return u"Outdoor Register"_s;
    case RegisterFeeder::OutdoorCategory:
        return u"Outdoor Category Register"_s;
    case RegisterFeeder::OutdoorCategoryLab:
        return u"Lab Category Register"_s;
    case RegisterFeeder::OutdoorLab:
        return u"Lab Outdoor Register"_s;
    case RegisterFeeder::ReceiptMode:
        return u"Receipt Mode Register"_s;
    case RegisterFeeder::Indoor:
        return u"Indoor Register"_s;
    case RegisterFeeder::Lab:
        return u"Lab Register"_s;
    }
    return {};
}

} // namespace

VisitQuery visitQueryOf(RegisterFeeder feeder)
{
    return visitQueryOf(rowOf(feeder));
}

// This name is also the procedure name that runRegisterFeeder passes on to ui::guard.
QString feederName(RegisterFeeder feeder)
{
    return rowOf(feeder).name;
}

// Reads the lines and sees to crptFields2 in one transaction, but leaves crptFields alone: the
// lines go back to the caller. It may run inside the transaction of feedRegister, and
// fillInvestigationSummary opens another inside this one, so db::Transaction has to bear nesting.
FedRegister feedRegisterLines(const QSqlDatabase &db,
                              RegisterFeeder feeder,
                              const RegisterPeriod &period,
                              const FeedProgress &progress)
{
    const FeederRow &row = rowOf(feeder);
    db::Transaction transaction(db);
    QList<ScratchLine> lines = row.source == Source::Admissions
                                   ? admissionLines(db, row, period)
                                   : visitLines(db, row, period, progress);
    // Indoor and Lab have no summary and skip this. For the others the table is emptied even when
    // the edition shows no investigations, so rows of an earlier register cannot remain in it.
    if (row.summary) {
        // The investigation summary reads the dates alone, whatever the time window.
        if (core::currentEdition().registers.outdoor
            == core::RegisterLayouts::Outdoor::Investigations)
            fillInvestigationSummary(db, *row.summary, period.from, period.to, false);
        else
            emptyScratch(db, ScratchTable::Fields2);
    }
    transaction.commit();
    // Filled by position: the window kind, the members with type and heading, the document name
    // with its dates, and the lines.
    return {row.window,
            {row.type, headingOf(row, period)},
            {documentWhat(feeder), period.from, period.to},
            std::move(lines)};
}

// Stores the register in crptFields instead of handing over its lines. The outer transaction joins
// the change of crptFields2 and that of crptFields, so both are committed together.
FedRegister feedRegister(const QSqlDatabase &db,
                         RegisterFeeder feeder,
                         const RegisterPeriod &period,
                         const FeedProgress &progress)
{
    db::Transaction transaction(db);
    FedRegister fed = feedRegisterLines(db, feeder, period, progress);
    emptyScratch(db, ScratchTable::Fields);
    // The lines are present here because feedRegisterLines fills them on each return.
    appendScratch(db, ScratchTable::Fields, *fed.lines);
    transaction.commit();
    // The caller gets a result without lines, which tells it apart from that of feedRegisterLines;
    // the rows are now in crptFields.
    fed.lines.reset();
    return fed;
}

// Runs the feed and the reading of its rows in the background, then creates the window on the
// calling thread, as Qt requires for widgets. Returns null when the work did not finish.
QWidget *showFedRegister(const QString &procedure, const RegisterFeed &feed)
{
    // The work fills these two through references, so runInBackground must not return while the
    // work is still running; they are read only after it.
    std::optional<FedRegister> fed;
    std::optional<RegisterRows> rows;
    const auto describe = [](const ui::Progress &progress) {
        return readingRowsText(progress.done());
    };
    // The feed reads the session as the command found it, whatever the window's thread does
    // meanwhile.
    const auto work = [&, session = core::globals()](const QSqlDatabase &db,
                                                     ui::Progress &progress) {
        // Must come before the feed and live to the end of the work, because nameText and the
        // summary's query ask core::globals() for the session.
        const core::GlobalsSnapshot snapshot(session);
        FedRegister made = feed(db, [&progress](qint64 read) { progress.report(read); });
        progress.check();
        // Takes the lines directly when the feed returned them; a feed such as feedRegister
        // returns none.
        rows = RegisterWindow::readRows(db, made.window, made.members, made.lines);
        made.lines.reset(); // spooled: freed here rather than on the window's thread
        if (rows) {
            // Qt lets an object be pushed to another thread only from the thread it lives in, so
            // the move has to happen here, before the work ends, and not when the window is built.
            rows->fields.moveToThread(QCoreApplication::instance()->thread());
            if (rows->fields2)
                rows->fields2->moveToThread(QCoreApplication::instance()->thread());
        }
        // Set last, so a value here means that the steps above have all run. The rows may still be
        // empty, and the window is then opened without them.
        fed = std::move(made);
    };
    bool done = false;
    ui::guard(procedure, [&] { done = ui::runInBackground(u"Report"_s, describe, work); });
    // Both are tested before fed is read below; done keeps its false if the call inside the guard
    // does not complete.
    if (!done || !fed)
        return nullptr;
    auto *window = new RegisterWindow(fed->window, fed->members, std::move(rows));
    // The name is set before the window is shown.
    window->setDocumentName(fed->name);
    kit::showWindow(window);
    return window;
}

QWidget *runRegisterFeeder(RegisterFeeder feeder, const RegisterPeriod &period)
{
    // Uses feedRegisterLines and not feedRegister, so this path hands the lines over in memory and
    // does not write them to crptFields. The references to feeder and period stay valid because
    // showFedRegister has run the feed by the time it returns.
    return showFedRegister(feederName(feeder),
                           [&](const QSqlDatabase &db, const FeedProgress &progress) {
                               return feedRegisterLines(db, feeder, period, progress);
                           });
}

QWidget *CrystalReportOutDoorRegister(const RegisterPeriod &period)
{
    return runRegisterFeeder(RegisterFeeder::Outdoor, period);
}

// Shares type 151 with the outdoor register but opens the category window, so an edition set to
// Investigations gets another layout for it.
QWidget *CrystalReportOutDoorRegisterCategory(const RegisterPeriod &period)
{
    return runRegisterFeeder(RegisterFeeder::OutdoorCategory, period);
}

// Reads the lab tables for type 154 in the category window and, where the edition shows
// investigations, fills the summary from the lab lines alone.
QWidget *CrystalReportOutDoorRegisterCategoryLab(const RegisterPeriod &period)
{
    return runRegisterFeeder(RegisterFeeder::OutdoorCategoryLab, period);
}

QWidget *CrystalReportOutDoorRegisterLab(const RegisterPeriod &period)
{
    return runRegisterFeeder(RegisterFeeder::OutdoorLab, period);
}

// Type 155 has a layout for the register window only. Its col6 holds the receipt mode, so sex and
// age share Col5.
QWidget *CrystalReportOutDoorRegisterReceiptMode(const RegisterPeriod &period)
{
    return runRegisterFeeder(RegisterFeeder::ReceiptMode, period);
}

// The one feeder that reads admissions. It leaves crptFields2 as it was, and its heading shows
// times in every edition.
QWidget *CrystalReportIndoorRegister(const RegisterPeriod &period)
{
    return runRegisterFeeder(RegisterFeeder::Indoor, period);
}

// The plainest feeder: no heading text, names uncut, no telephone number, and crptFields2 left as
// it was.
QWidget *CrystalReportLabRegister(const RegisterPeriod &period)
{
    return runRegisterFeeder(RegisterFeeder::Lab, period);
}

} // namespace reports
