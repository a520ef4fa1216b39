/*
 * Lets tests work the real outdoor desk window through its named controls, and prepares the rows
 * and settings that window reads. A Desk owns the form and brings it to the front as it is built,
 * because typing and moving between fields go through keyboard focus. The whenPicking functions
 * set up an answer to a dialog, so they must be called before the action that opens it. The
 * remaining helpers work through the shared db::connection() and core::globals(), and
 * startEdition12() has to run before the Desk it is meant for.
 */
#include "desk_driver.h"

#include "visit_samples.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/reportengine/scratch.h>
#include <support/fixture.h>
#include <support/widgets.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

namespace desk {

// The edition is looked up as the desk is built, so a test that wants another edition must set it
// first.
Desk::Desk(const core::OpenFor &openFor)
    : Desk(openFor, core::currentEdition().outdoor)
{}

Desk::Desk(const core::OpenFor &openFor, const core::OutdoorRules &rules)
    : form(openFor, rules)
{
    form.show();
    activate();
}

void Desk::activate()
{
    QApplication::setActiveWindow(&form);
    // The wait is limited and a failure only warns, so the test runs on; later focus checks may
    // then fail because of the window and not the desk.
    if (!QTest::qWaitForWindowActive(&form))
        qWarning("the desk did not become active");
}

QLineEdit *Desk::box(const QString &name) const
{
    // The form is const inside a const method, while the lookup takes a changeable parent. The
    // cast lets const Desk methods hand out controls that can still be changed.
    return support::child<QLineEdit>(const_cast<outdoor::frmOutDoorAll &>(form), name);
}

QComboBox *Desk::combo(const QString &name) const
{
    return support::child<QComboBox>(const_cast<outdoor::frmOutDoorAll &>(form), name);
}

QPushButton *Desk::button(const QString &name) const
{
    return support::child<QPushButton>(const_cast<outdoor::frmOutDoorAll &>(form), name);
}

kit::ChargeGrid *Desk::grid() const
{
    return support::child<kit::ChargeGrid>(const_cast<outdoor::frmOutDoorAll &>(form),
                                           u"msgProcedure"_s);
}

QWidget *Desk::control(const QString &name) const
{
    return support::child<QWidget>(const_cast<outdoor::frmOutDoorAll &>(form), name);
}

void Desk::enter(const QString &name)
{
    // Moving the focus also takes it from the control that had it, so that control's leaving code
    // runs now.
    control(name)->setFocus(Qt::TabFocusReason);
}

void Desk::type(const QString &name, const QString &text)
{
    // The name may belong to a combo box or a line edit, so the control is fetched as a plain
    // widget and its type is settled below.
    QWidget *target = control(name);
    enter(name);
    if (auto *combo = qobject_cast<QComboBox *>(target)) {
        // The combo box must be editable, since only then does it have a line edit.
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo, Qt::Key_Backspace);
        QTest::keyClicks(combo, text);
        return;
    }
    auto *line = qobject_cast<QLineEdit *>(target);
    line->selectAll();
    // Backspace removes the selected old text. It is a separate step because an empty text sends
    // no keys, and the box would otherwise keep what it held.
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

void Desk::click(const QString &name)
{
    // A disabled button ignores this, and the focus stays where it was: the field typed into last
    // is not left by the click.
    button(name)->click();
}

void Desk::startNewEntry()
{
    // With an empty serial the box is only cleared before Enter is pressed; the second Enter in
    // showVisit() applies here as well.
    showVisit(QString());
}

void Desk::showVisit(const QString &serial)
{
    type(u"txtNewSnoYear"_s, serial);
    // The second Enter below is sent only if this one really landed in the old-year box.
    QTest::keyClick(box(u"txtNewSnoYear"_s), Qt::Key_Return); // Enter moves on to the old year
    // A desk that looks the serial up as the old year is left: on past it.
    if (form.rules().lookUpOn == core::VisitLookUp::LeavingOldYear
        && box(u"txtOldYear"_s)->hasFocus())
        QTest::keyClick(box(u"txtOldYear"_s), Qt::Key_Return);
}

void Desk::saveScreenshot(const QString &fileName)
{
    const QString folder = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Selected text would be drawn highlighted in the picture.
    for (auto *box : form.findChildren<QLineEdit *>())
        box->deselect();
    if (!form.grab().save(QDir(folder).filePath(fileName)))
        qWarning("the screenshot %s was not saved", qPrintable(fileName));
}

void Desk::fillPatient(const QString &name, const QString &address)
{
    type(u"txtName"_s, name);
    // The list of first lines, or the first of three address boxes.
    type(form.findChild<QComboBox *>(u"cboAddress"_s) ? u"cboAddress"_s : u"txtAdd1"_s, address);
    // Typing leaves the focus in the address, so moving on makes the desk handle the address as
    // finished.
    enter(u"txtRemarks"_s);
}

// The line goes straight into the grid without opening a pick list. Kind 1 gets an empty centre
// and every other kind gets "0".
void Desk::addLine(const QString &description, double amount, const QString &code, int kind)
{
    kit::ChargeGrid *charges = grid();
    charges->appendLine({description,
                         core::Money::fromDouble(amount),
                         code,
                         kind,
                         {},
                         kind == 1 ? QString() : u"0"_s},
                        charges->Rows() + 1);
}

QStringList Desk::lines() const
{
    QStringList texts;
    const kit::ChargeGrid *charges = grid();
    // Row 0 is passed over and counts in Rows(): with Rows() at 3, rows 1 and 2 are returned, and
    // with 1 the list is empty.
    for (int row = 1; row < charges->Rows(); ++row) {
        QStringList cells;
        for (const int col : {0, 1, 2, 4, 6, 7})
            cells << charges->TextMatrix(row, col);
        texts << cells.join(u'|');
    }
    return texts;
}

bool Desk::shown(const QString &name) const
{
    // Asked relative to the form, so the answer depends on the control and its parents inside the
    // form, even while the form itself is hidden.
    return control(name)->isVisibleTo(const_cast<outdoor::frmOutDoorAll *>(&form));
}

QStringList Desk::shownAmong(const QStringList &names) const
{
    QStringList found;
    for (const QString &name : names) {
        if (shown(name))
            found << name;
    }
    return found;
}

bool Desk::enabled(const QString &name) const
{
    return control(name)->isEnabled();
}

// Empty when nothing has the focus, and also when the focused widget has no object name.
QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

namespace {

// Every item with exactly this text is changed, so duplicates go together. A name that is not
// found only warns, and the dialog still gets its answer.
void tickIn(QListWidget *list, const QString &name, bool ticked)
{
    const auto items = list->findItems(name, Qt::MatchExactly);
    if (items.isEmpty())
        qWarning("no item %s", qPrintable(name));
    for (auto *item : items)
        item->setSelected(ticked);
}

void finish(QDialog *dialog, bool ok)
{
    dialog->findChild<QPushButton *>(ok ? u"cmdOK"_s : u"cmdCancel"_s)->click();
}

} // namespace

void whenPicking(const QStringList &tick, const QStringList &untick, bool ok)
{
    // The lists are captured by copy, as the handler may run after the caller's temporaries are
    // gone. Unticking comes last, so a name in both lists ends up unticked.
    support::whenDialogShows(u"frmBillProcedure"_s, [=](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(u"lstProcedure"_s);
        for (const QString &name : tick)
            tickIn(list, name, true);
        for (const QString &name : untick)
            tickIn(list, name, false);
        finish(dialog, ok);
    });
}

void whenPickingInvestigations(const QList<std::pair<int, QString>> &tick, bool ok)
{
    support::whenDialogShows(u"frmBillInvestigation"_s, [=](QDialog *dialog) {
        for (const auto &[centre, name] : tick) {
            // Each centre has its own list, numbered in its object name: centre 2 is looked up as
            // "lstProcedure(2)".
            const QString list = u"lstProcedure(%1)"_s.arg(centre);
            tickIn(dialog->findChild<QListWidget *>(list), name, true);
        }
        finish(dialog, ok);
    });
}

void addCentre(const QString &code, const QString &name)
{
    db::run(db::connection(),
            u"INSERT INTO Diagnostic (Code, Name, ShortName) VALUES (?, ?, ?)"_s,
            {code, name, code});
}

// The investigation's own amount is always 999, while a centre's price is a separate row from
// addRate(). A 999 in a result therefore points to this row.
void addInvestigation(const QString &code, const QString &name)
{
    db::run(db::connection(),
            u"INSERT INTO Investigation (Code, Name, Amount) VALUES (?, ?, 999)"_s,
            {code, name});
}

// Both arguments are codes, matching those given to addCentre() and addInvestigation().
void addRate(const QString &centre, const QString &investigation, double amount)
{
    db::run(db::connection(),
            u"INSERT INTO InvestigationCharges (DiagCode, InvCode, Amount) VALUES (?, ?, ?)"_s,
            {centre, investigation, amount});
}

void addVaccine(const QString &code, const QString &name, double amount)
{
    db::run(db::connection(),
            u"INSERT INTO Vaccination (Code, Name, Amount) VALUES (?, ?, ?)"_s,
            {code, name, amount});
}

void addDoctor(const QString &code, const QString &name, double fees, double nightFees)
{
    db::run(
        db::connection(),
        u"INSERT INTO Doctor (Code, Name, Consultant, Fees, NightFees) VALUES (?, ?, 1, ?, ?)"_s,
        {code, name, fees, nightFees});
}

void addProcedure(const QString &code, const QString &name, double fees, bool fixedRate)
{
    db::run(db::connection(),
            u"INSERT INTO HProc (Code, Name, Fees, FixedRate) VALUES (?, ?, ?, ?)"_s,
            {code, name, fees, db::yn(fixedRate)});
}

void chargeRegistration()
{
    auto &globals = core::globals();
    globals.gblnChargeRegFeesForOutDoor = true;
    globals.gdblRegFees = core::Money::whole(50);
    globals.gdblRegFeesMorningEveningFees = core::Money::whole(75);
    globals.gdblRegFeesNightFees = core::Money::whole(100);
    globals.gdblFileChargeAmount = core::Money::whole(20);
    globals.gdblRegFeesValidDays = 7;
}

void grant(support::Fixture &fixture, bool add, bool edit)
{
    fixture.addUser(u"5"_s, u"CLERK"_s, u"clerk"_s, u"secret"_s);
    // The fourth right is always withheld. The user is added before the rights, and the login
    // comes last, when both are in place.
    fixture.grantRights(u"5"_s, u"T01"_s, {true, add, edit, false});
    fixture.loginAs(u"5"_s, u"CLERK"_s);
}

QStringList receiptRows()
{
    QStringList rows;
    for (const QVariantList &row :
         reportengine::readScratch(db::connection(), reportengine::ScratchTable::Fields).values) {
        // Index 10 is Col11, counted from zero. Values "A", "B" and 50 give "A|B|50"; a zero
        // amount is not null, so its row is kept.
        if (!row.at(10).isNull())
            rows << u"%1|%2|%3"_s.arg(
                row.at(0).toString(), row.at(1).toString(), row.at(10).toString());
    }
    return rows;
}

QStringList rows(const QString &sql, const QVariantList &values)
{
    return samples::rows(db::connection(), sql, values);
}

void startEdition12(support::Fixture &fixture)
{
    fixture.setEdition(12);
    auto &globals = core::globals();
    globals.gstrCurrentYear = u"2026"_s;
    globals.gstrUnitCode = u"U1"_s;
    globals.gdblRegFeesValidDays = 7;
    const auto conn = db::connection();
    // Only the first entry spells out std::pair, which fixes the element type for the others.
    for (const auto &[code, name] :
         {std::pair{u"1"_s, u"HINDU"_s}, {u"2"_s, u"MUSLIM"_s}, {u"3"_s, u"SIKH"_s}})
        db::run(conn, u"INSERT INTO Caste (Code, Name) VALUES (?, ?)"_s, {code, name});
    db::run(conn,
            u"INSERT INTO OutDoorCategory (Code, Name, Fees, Free, CardNo, PrintFreeForm)"
            u" VALUES ('C1', 'BPL', 10, 1, 1, 1), ('C2', 'GENERAL', 20, 0, 0, 0)"_s);
    // The unit code must stay equal to gstrUnitCode above and to the unit saveYearlyVisit()
    // stores.
    db::run(conn, u"INSERT INTO DrUnit (Code, Name, Day1) VALUES ('U1', 'MEDICINE UNIT', 2)"_s);
}

// Saves through the store directly, without a desk window. The caller has to check the result, as
// nothing here does.
outdoor::SaveResult saveYearlyVisit(const QString &name,
                                    const QString &regNo,
                                    const QString &category,
                                    const QString &year,
                                    const QDate &date)
{
    outdoor::Visit visit = samples::firstVisit(name, date);
    visit.registrationCode = regNo;
    // Replaces all the sample visit's lines. The amount stays 10 whatever category is passed, even
    // for C2, whose own fee is 20.
    visit.lines = {{u"Category"_s, core::Money::whole(10), category, 11, {}}};
    visit.discount = {};
    visit.unitCode = u"U1"_s;
    visit.cardNo = u"CARD-1"_s;
    visit.casteCode = u"2"_s;
    outdoor::SaveRules rules;
    rules.registersPatient = false;
    rules.yearlyRegNo = true;
    rules.cardAndReligion = true;
    return outdoor::SaveOutDoorProcedure(db::connection(),
                                         outdoor::cashReceiptTables(),
                                         visit,
                                         {u"0000000000"_s, u"Administrator"_s, year},
                                         rules);
}

} // namespace desk
