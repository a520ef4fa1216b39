#include "bills.h"

#include <app/frmMdiMain.h>
#include <core/text/money.h>
#include <indoor/bill/frmIndoorBill.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/operation_team.h>
#include <kit/pick/frmBillOther.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/widgets.h>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;
using namespace bills;

// The indoor bill's typed lines: the doctors' visits typed in edition 7 and changed by a double
// click, the families typed in the line editor and the first line it proposes, the operating
// team set there, and the editor by keys.
class tst_bill_typed_lines : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typedVisits_data();
    void typedVisits();
    void typedVisitChangedByDoubleClick();
    void typedFamilies_data();
    void typedFamilies();
    void proposedFirstLine_data();
    void proposedFirstLine();
    void operatingTeamSavedAndLoaded();
    void typedLinesByKeys();
    void typedLinesByTabAndALineNotKept();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The visit dialog filled as the clerk fills it: the doctor chosen and left (his fee becomes the
// rate), then the rate and the number of visits typed; OK.
struct TypedVisit
{
    QString code;
    QString name;
    QString rate;
    QString qty;
};

void fillVisit(QDialog *dialog, const TypedVisit &visit)
{
    auto *name = dialog->findChild<QLineEdit *>(u"txtDrName"_s);
    if (!visit.code.isEmpty()) {
        dialog->findChild<QLineEdit *>(u"txtDoctorCode"_s)->setText(visit.code);
        name->setText(visit.name);
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(name, &leaving);
    }
    if (!visit.rate.isNull())
        dialog->findChild<QLineEdit *>(u"txtRate"_s)->setText(visit.rate);
    dialog->findChild<QLineEdit *>(u"txtQty"_s)->setText(visit.qty);
}

// Accepts the visits one by one as the dialog shows again, then cancels it.
void whenVisiting(QList<TypedVisit> visits)
{
    support::whenDialogShows(u"frmIndoorDrVisitInBill"_s, [visits](QDialog *dialog) {
        if (visits.isEmpty()) {
            dialog->findChild<QPushButton *>(u"cmdCancel"_s)->click();
            return;
        }
        fillVisit(dialog, visits.first());
        whenVisiting(visits.mid(1));
        dialog->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
}

// The button and the type text of each typed family.
struct TypedKind
{
    int kind;
    const char16_t *button;
    const char16_t *text;
};
const TypedKind typedKinds[] = {{6, u"cmdOthers", u"Others"},
                                {2, u"cmdOperativeProcedure", u"OperativeProcedures"},
                                {7, u"cmdRegistrationCharges", u"Reg Fees"},
                                {8, u"cmdOTCharges", u"OT"},
                                {9, u"cmdRoom", u"Room Charges"}};

} // namespace

Q_DECLARE_METATYPE(TypedVisit)

void tst_bill_typed_lines::init()
{
    m_fixture = billFixture();
}

void tst_bill_typed_lines::cleanup()
{
    m_fixture.reset();
}

void tst_bill_typed_lines::typedVisits_data()
{
    QTest::addColumn<QList<TypedVisit>>("visits");
    QTest::addColumn<QStringList>("added");

    QTest::newRow("cancel at once changes nothing, not even the numbers")
        << QList<TypedVisit>{} << QStringList{};
    QTest::newRow("150 x 3 and 12.5 x 3 in whole units; a doctor billed twice")
        << QList<TypedVisit>{{u"3"_s, u"DR RAO"_s, {}, u"3"_s},
                             {u"4"_s, u"DR SEN"_s, {}, u"3"_s},
                             {u"3"_s, u"DR RAO"_s, u"200"_s, u"1"_s}}
        << QStringList{u"3|Dr. Visit||DR RAO|150|3|450"_s,
                       u"4|Dr. Visit||DR SEN|12.5|3|38"_s,
                       u"5|Dr. Visit||DR RAO|200|1|200"_s};
    QTest::newRow("without a doctor, still a line")
        << QList<TypedVisit>{{{}, {}, u"50"_s, u"2"_s}} << QStringList{u"3|Dr. Visit|||50|2|100"_s};
}

// Edition 7: the visit dialog shows again after each OK, until Cancel. The bill holds DIET
// numbered 7 and a blank row before.
void tst_bill_typed_lines::typedVisits()
{
    QFETCH(QList<TypedVisit>, visits);
    QFETCH(QStringList, added);
    m_fixture->setEdition(7);
    chargeMasters(m_fixture->db());
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    grid->setRows(grid->Rows() + 1);
    grid->appendLine(shownLine(u"DIET"_s, {}, 6, u"160"_s, u"1"_s, u"160"_s), 7);
    const QStringList before = gridLines(form);
    const QString totalBefore = text(form, u"txtTotalAmount"_s);
    whenVisiting(visits);
    click(form, u"cmdDrVisit"_s);
    if (added.isEmpty()) {
        QCOMPARE(gridLines(form), before);
        QCOMPARE(text(form, u"txtTotalAmount"_s), totalBefore);
        return;
    }
    const QStringList lines = QStringList{u"1||||||"_s, u"2|Others||DIET|160|1|160"_s} + added;
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), totalOf(lines));
}

// Edition 7: a double click on a visit line opens it in the visit dialog; the quantity changed
// alone keeps the line's rate though the doctor's fee is another. Other lines, and other editions,
// do not open it.
void tst_bill_typed_lines::typedVisitChangedByDoubleClick()
{
    chargeMasters(m_fixture->db());
    QStringList shown; // outlives the scripts left waiting for a dialog that does not show
    for (const int edition : {7, 1}) {
        shown.clear();
        m_fixture->setEdition(edition);
        indoor::frmIndoorBill form(fromBed(u"1"_s));
        auto *grid =
            startingLines(form, shownLine(u"DR RAO"_s, u"3"_s, 3, u"100"_s, u"5"_s, u"500"_s));
        const auto changeVisit = [&] {
            support::whenDialogShows(
                u"frmIndoorDrVisitInBill"_s,
                [&](QDialog *dialog) {
                    for (const char16_t *box :
                         {u"txtDrName", u"txtRate", u"txtQty", u"txtDoctorCode"})
                        shown << dialog->findChild<QLineEdit *>(QString::fromUtf16(box))->text();
                    dialog->findChild<QLineEdit *>(u"txtQty"_s)->setText(u"4"_s);
                    dialog->findChild<QPushButton *>(u"cmdOk"_s)->click();
                },
                5);
        };
        changeVisit();
        grid->setCurrentCell(2, 3); // DIET
        emit grid->cellDoubleClicked(2, 3);
        QTest::qWait(200);
        QVERIFY(shown.isEmpty());
        changeVisit();
        grid->setCurrentCell(0, 3);
        emit grid->cellDoubleClicked(0, 3);
        if (edition != 7) {
            QTest::qWait(200);
            QVERIFY(shown.isEmpty());
            QCOMPARE(gridLines(form).first(), u"1|Dr. Visit||DR RAO|100|5|500"_s);
            continue;
        }
        QCOMPARE(shown, (QStringList{u"DR RAO"_s, u"100"_s, u"5"_s, u"3"_s}));
        QCOMPARE(gridLines(form).first(), u"1|Dr. Visit||DR RAO|100|4|400"_s);
        QCOMPARE(text(form, u"txtTotalAmount"_s), u"560"_s);
    }
}

void tst_bill_typed_lines::typedFamilies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    const QString dressing = u"2|Procedure||DRESSING|40|1|40"_s;
    for (const TypedKind &family : typedKinds) {
        const QString type = QString::fromUtf16(family.text);
        const auto line = [&](int serial, const QString &name, const QString &amount) {
            return u"%1|%2||%3|%4|1|%4"_s.arg(serial).arg(type, name, amount);
        };
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(type), name)
                   << family.kind << QString::fromUtf16(family.button);
        };
        row("B deleted") << QStringList{u"A|100"_s, u"C|300"_s} << true
                         << QStringList{
                                line(1, u"A"_s, u"100"_s), dressing, line(3, u"C"_s, u"300"_s)};
        row("more lines are appended")
            << QStringList{u"A|100"_s, u"B|200"_s, u"C|300"_s, u"D|400"_s} << true
            << QStringList{line(1, u"A"_s, u"100"_s),
                           dressing,
                           line(3, u"B"_s, u"200"_s),
                           line(4, u"C"_s, u"300"_s),
                           line(5, u"D"_s, u"400"_s)};
        row("all deleted") << QStringList{} << true
                           << QStringList{u"1|Procedure||DRESSING|40|1|40"_s};
        row("Cancel places the lines as read") << QStringList{u"X|1"_s} << false
                                               << QStringList{line(1, u"A"_s, u"100"_s),
                                                              dressing,
                                                              line(3, u"B"_s, u"200"_s),
                                                              line(4, u"C"_s, u"300"_s)};
        row("amounts kept by their rounding, a blank line dropped")
            << QStringList{u"C|0.6"_s, u"D|1.5"_s, u"E|-100"_s, u"F|2147483648"_s, u"|"_s} << true
            << QStringList{line(1, u"C"_s, u"0.6"_s),
                           dressing,
                           line(3, u"D"_s, u"1.5"_s),
                           line(4, u"E"_s, u"-100"_s),
                           line(5, u"F"_s, u"2147483648"_s)};
        row("raw text is read by its leading number")
            << QStringList{u" A |250abc"_s, u"B|1.2.3"_s} << true
            << QStringList{line(1, u" A "_s, u"250"_s), dressing, line(3, u"B"_s, u"1.2"_s)};
    }
}

// A bill of three lines A, B and C of the kind (typed without a rate) round a procedure, after
// the blank row a new bill starts with; the editor shows them, and what it returns is placed.
void tst_bill_typed_lines::typedFamilies()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    if (kind == 7)
        m_fixture->setEdition(5);
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    grid->setRows(1);
    grid->appendLine({u"A"_s, core::Money::whole(100), {}, kind}, 2);
    kit::ChargeGrid::Line procedure(u"DRESSING"_s, core::Money::whole(40), u"P1"_s, 1);
    procedure.rate = u"40"_s;
    procedure.qty = u"1"_s;
    grid->appendLine(procedure, 3);
    grid->appendLine({u"B"_s, core::Money::whole(200), {}, kind}, 4);
    grid->appendLine({u"C"_s, core::Money::whole(300), {}, kind}, 5);
    QStringList shown;
    whenEditing(typed, ok, nullptr, &shown);
    click(form, button);
    QCOMPARE(shown, (QStringList{u"A|100"_s, u"B|200"_s, u"C|300"_s, u"|"_s}));
    QCOMPARE(gridLines(form), lines);
    core::Money total;
    for (const QString &line : lines)
        total += core::Money::leadingAmount(line.section(u'|', 6));
    QCOMPARE(text(form, u"txtTotalAmount"_s), total.toString());
}

void tst_bill_typed_lines::proposedFirstLine_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("OT") << u"cmdOTCharges"_s << u"OT Charges"_s << u"OT Charge"_s << u"2500"_s
                        << QStringList{u"1|OT||OT Charge|2500|1|2500"_s};
    QTest::newRow("OT without an amount")
        << u"cmdOTCharges"_s << u"OT Charges"_s << u"OT Charge"_s << QString() << QStringList{};
    QTest::newRow("room") << u"cmdRoom"_s << u"Room Charges"_s << u"Bed Charges"_s << u"900"_s
                          << QStringList{u"1|Room Charges||Bed Charges|900|1|900"_s};
    QTest::newRow("registration") << u"cmdRegistrationCharges"_s << u"Reg"_s
                                  << u"Registration Fees"_s << u"50"_s
                                  << QStringList{u"1|Reg Fees||Registration Fees|50|1|50"_s};
    QTest::newRow("others propose nothing")
        << u"cmdOthers"_s << u"Other Bill"_s << QString() << u"70"_s << QStringList{};
    QTest::newRow("nor do operations")
        << u"cmdOperativeProcedure"_s << u"Other Bill"_s << QString() << u"70"_s << QStringList{};
}

// A new bill: the editor of a kind without lines proposes its first line, without an amount.
void tst_bill_typed_lines::proposedFirstLine()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, proposed);
    QFETCH(QString, amount);
    QFETCH(QStringList, lines);
    m_fixture->setEdition(5);
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    QString shownCaption;
    QStringList shown;
    support::whenDialogShows(u"frmBillOther"_s, [&](QDialog *dialog) {
        auto *editor = qobject_cast<kit::frmBillOther *>(dialog);
        shownCaption = editor->windowTitle();
        for (const kit::TypedLine &line : editor->typedLines())
            shown << line.description + u'|' + line.amount;
        // Typed as a clerk types: into the amount of the first line, then OK.
        editor->lineGrid()->setCurrentCell(1, 1);
        QTest::keyClicks(child<QLineEdit>(*editor, u"txtAmount"_s), amount);
        child<QPushButton>(*editor, u"cmdOK"_s)->click();
    });
    click(form, button);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shown, QStringList{proposed + u'|'});
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), lines.isEmpty() ? u"0"_s : amount);
}

// Edition 7: the operating team set through the editor's Doctors comes back with OK, is saved
// (main doctors first, the operation amount the sum of the operative procedures, an empty
// assistant's share as 600) and shown again as saved; the editor's Cancel leaves it alone.
void tst_bill_typed_lines::operatingTeamSavedAndLoaded()
{
    m_fixture->setEdition(7);
    const auto db = m_fixture->db();
    db::run(db,
            u"INSERT INTO Doctor (Code, Name, Consultant, Comm) VALUES ('A', 'ANIL', 1, 0),"
            u" ('B', 'BINA', 1, 0), ('C', 'CHANDRA', 1, 0), ('R', 'REFERRER', 0, 10)"_s);
    db::run(db, u"UPDATE Indoor SET RefCode = 'R' WHERE Code = '7'"_s);
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    form.show();
    const auto pick = [](const QStringList &names, std::function<void()> then) {
        support::whenDialogShows(u"frmBillProcedure"_s, [=](QDialog *list) {
            auto *items = list->findChild<QListWidget *>(u"lstProcedure"_s);
            for (const QString &name : names)
                items->findItems(name, Qt::MatchExactly).first()->setSelected(true);
            then();
            list->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
    };
    const auto confirmTeam = [](std::function<void()> then) {
        support::whenDialogShows(u"frmOperationAssistantDoctor"_s, [=](QDialog *dialog) {
            then();
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
    };
    bool doctorsShown = false;
    support::whenDialogShows(u"frmBillOther"_s, [&](QDialog *dialog) {
        auto *editor = qobject_cast<kit::frmBillOther *>(dialog);
        auto *doctors = child<QPushButton>(*editor, u"cmdDoctors"_s);
        doctorsShown = doctors->isVisible();
        ui::FlexGrid *grid = editor->lineGrid();
        grid->setRows(3);
        for (const auto &[row, description, amount] :
             {std::tuple{1, u"APPENDIX"_s, u"6000"_s}, std::tuple{2, u"SUTURES"_s, u"4000"_s}}) {
            grid->setTextMatrix(row, 0, description);
            grid->setTextMatrix(row, 1, amount);
        }
        child<QLineEdit>(*editor, u"txtDescription"_s)->setText(u"APPENDIX"_s);
        // Assistants first: BINA, with no amount; then ANIL and CHANDRA as main doctors.
        pick({u"BINA"_s}, [=] {
            confirmTeam([=] { pick({u"ANIL"_s, u"CHANDRA"_s}, [=] { confirmTeam([] {}); }); });
        });
        doctors->click();
        child<QPushButton>(*editor, u"cmdOK"_s)->click();
    });
    click(form, u"cmdOperativeProcedure"_s);
    QVERIFY(doctorsShown);
    QCOMPARE(gridLines(form),
             (QStringList{u"1|OperativeProcedures||APPENDIX|6000|1|6000"_s,
                          u"2|OperativeProcedures||SUTURES|4000|1|4000"_s}));
    // (10000 - 0 - 10 per cent) / (2 + 1)
    const auto teamOf = [&form](const QString &name) {
        auto *grid = child<ui::FlexGrid>(form, name);
        QStringList found;
        for (int row = 0; row < grid->Rows(); ++row)
            found << grid->TextMatrix(row, kit::team::assistantColumn) + u'|'
                         + grid->TextMatrix(row, kit::team::mainColumn) + u'|'
                         + grid->TextMatrix(row, kit::team::shareColumn) + u'|'
                         + grid->TextMatrix(row, kit::team::doctorColumn);
        return found;
    };
    QCOMPARE(teamOf(u"msgDoctor"_s), (QStringList{u"False|True|3000|A"_s, u"False|True|3000|C"_s}));
    QCOMPARE(teamOf(u"msgAsstDoctor"_s), QStringList{u"True|False||B"_s});

    m_fixture->messages().planAnswer(ui::Answer::No);
    click(form, u"cmdSave"_s);
    QCOMPARE(rows(u"SELECT SlNo, DoctorCode, MainDoctor, AssistantDoctor, Amount,"
                  u" OperationAmount, PatientCode FROM OperationDistribution ORDER BY SlNo"_s),
             (QStringList{
                 u"1|A|1|0|3000|10000|7"_s, u"2|C|1|0|3000|10000|7"_s, u"3|B|0|1|600|10000|7"_s}));

    indoor::frmIndoorBill shown;
    shown.show();
    child<QLineEdit>(shown, u"txtBillNo"_s)->setText(u"1"_s);
    shown.dtpAdmDate_GotFocus();
    click(shown, u"cmdModify"_s);
    const auto teamShown = [&shown](const QString &name) {
        auto *grid = child<ui::FlexGrid>(shown, name);
        QStringList found;
        for (int row = 0; row < grid->Rows(); ++row)
            found << grid->TextMatrix(row, kit::team::shareColumn) + u'|'
                         + grid->TextMatrix(row, kit::team::doctorColumn);
        return found;
    };
    QCOMPARE(teamShown(u"msgDoctor"_s), (QStringList{u"3000|A"_s, u"3000|C"_s}));
    QCOMPARE(teamShown(u"msgAsstDoctor"_s), QStringList{u"600|B"_s});
    // The editor gets a copy; emptied there and cancelled, the bill's team stays.
    int copied = 0;
    support::whenDialogShows(u"frmBillOther"_s, [&](QDialog *dialog) {
        auto *editor = qobject_cast<kit::frmBillOther *>(dialog);
        copied = editor->doctorGrid()->Rows() + editor->assistantGrid()->Rows();
        editor->doctorGrid()->setRows(0);
        child<QPushButton>(*editor, u"cmdCancel"_s)->click();
    });
    click(shown, u"cmdOperativeProcedure"_s);
    QCOMPARE(copied, 3);
    QCOMPARE(teamShown(u"msgDoctor"_s), (QStringList{u"3000|A"_s, u"3000|C"_s}));
}

// Keys only, in the main window: Others by Space opens the editor typing on its first line;
// the description, its amount and OK by its letter, which the bill's "&OT Charges" beneath the
// editor does not take; the line stands in the bill.
void tst_bill_typed_lines::typedLinesByKeys()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> opened = main.open(u"frmIndoorBill"_s, fromBed(u"1"_s));
    QVERIFY(opened);
    auto &form = *qobject_cast<indoor::frmIndoorBill *>(opened.data());
    child<QPushButton>(form, u"cmdOthers"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Space"_s, u"txtDescription"_s)
        .type(u"DIET"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .type(u"160.50"_s)
        .press(u"Return"_s, u"txtDescription"_s)
        .press(u"Alt+O"_s, u"cmdOthers"_s)
        .check(u"the line placed"_s, [&form] {
            return gridLines(form) == QStringList{u"1|Others||DIET|160.5|1|160.5"_s};
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"160.5"_s);
}

// Keys only, in the main window: Tab goes from a line's description to its amount and from the
// amount to the next line, as Enter does, and from the empty line after the last to OK; OK on a
// line without an amount says so and stays on that amount, and the amount typed then is kept.
void tst_bill_typed_lines::typedLinesByTabAndALineNotKept()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> opened = main.open(u"frmIndoorBill"_s, fromBed(u"1"_s));
    QVERIFY(opened);
    auto &form = *qobject_cast<indoor::frmIndoorBill *>(opened.data());
    child<QPushButton>(form, u"cmdOthers"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Space"_s, u"txtDescription"_s)
        .type(u"DIET"_s)
        .press(u"Tab"_s, u"txtAmount"_s)
        .type(u"160"_s)
        .press(u"Tab"_s, u"txtDescription"_s)
        .type(u"LAUNDRY"_s)
        .press(u"Alt+O"_s, u"txtAmount"_s)
        .check(u"the editor kept"_s, [] { return QApplication::activeModalWidget() != nullptr; })
        .type(u"40"_s)
        .press(u"Tab"_s, u"txtDescription"_s)
        .press(u"Tab"_s, u"cmdOK"_s)
        .press(u"Space"_s, u"cmdOthers"_s)
        .check(u"both lines placed"_s, [&form] {
            return gridLines(form)
                   == QStringList{u"1|Others||DIET|160|1|160"_s, u"2|Others||LAUNDRY|40|1|40"_s};
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Line 2 (LAUNDRY) has no amount: type its amount, or delete the line "
                         u"with Delete Row."_s});
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"200"_s);
}

HOSPITAL_TEST(tst_bill_typed_lines)
#include "tst_bill_typed_lines.moc"
