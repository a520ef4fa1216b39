#include <admin/frmNoticeBoardMessage.h>
#include <admin/frmViewNoticeBoard.h>
#include <core/session/globals.h>
#include <core/session/notice_store.h>
#include <platform/db/query.h>
#include <platform/settings/settings.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_notice_board : public QObject
{
    Q_OBJECT

private slots:
    void messageIsSavedFromTheLoggedInUser();
    void blankRecipientAndMessageAreRefused();
    void boardListsEveryMessageOldestFirst();
    void builtInUserDeletesMarkedMessages();
    void otherUsersDeleteNothing();
    void closeClearsTheStartUpSetting();
};

namespace {

using support::child;

void addUser(const QString &code, const QString &name)
{
    db::run(db::connection(),
            u"INSERT INTO \"User\" (Code, Name, UserName) VALUES (?, ?, ?)"_s,
            {code, name, name.toUpper()});
}

using support::whenPickListShows;

// Types a key into the recipient box and takes the user the list then offers.
QString pickRecipient(QLineEdit *to, Qt::Key key)
{
    QString searched;
    whenPickListShows([&searched](QDialog *list) {
        auto find = list->findChild<QLineEdit *>(u"txtFind"_s);
        searched = find->text();
        QTest::keyClick(find, Qt::Key_Return);
    });
    QTest::keyClick(to, key);
    return searched;
}

QStringList gridColumn(ui::FlexGrid *grid, int col)
{
    QStringList cells;
    for (int row = 0; row < grid->Rows(); ++row)
        cells << grid->TextMatrix(row, col);
    return cells;
}

} // namespace

void tst_notice_board::messageIsSavedFromTheLoggedInUser()
{
    support::Fixture fixture;
    addUser(u"0000000002"_s, u"Nurse Asha"_s);
    fixture.loginAs(u"0000000002"_s, u"Nurse Asha"_s);
    admin::frmNoticeBoardMessage form;
    auto to = child<QLineEdit>(form, u"txtTo"_s);
    auto message = child<QPlainTextEdit>(form, u"txtMessage"_s);
    QCOMPARE(pickRecipient(to, Qt::Key_A), u"A"_s);
    QCOMPARE(to->text(), u"Administrator"_s); // the key itself never reaches the box
    QCOMPARE(child<QLineEdit>(form, u"txtToCode"_s)->text(), u"0000000000"_s);
    message->setPlainText(u"  Oxygen cylinder empty in ward 2  "_s);
    child<QPushButton>(form, u"cmdSave"_s)->click();

    QVERIFY(fixture.messages().shown.isEmpty());
    auto row = db::run(fixture.db(),
                       u"SELECT Code, FromCode, ToCode, Message, DateDay, DateMonth, DateYear"
                       u" FROM NoticeBoard"_s);
    QVERIFY(row.next());
    QCOMPARE(db::text(row, 0), u"1"_s);
    QCOMPARE(db::text(row, 1), u"0000000002"_s);
    QCOMPARE(db::text(row, 2), u"0000000000"_s);
    QCOMPARE(db::text(row, 3), u"Oxygen cylinder empty in ward 2"_s);
    QCOMPARE(db::text(row, 4) + db::text(row, 5) + db::text(row, 6), u"15062026"_s);
    QVERIFY(to->text().isEmpty());
    QVERIFY(message->toPlainText().isEmpty());

    // The next message needs its recipient again and gets the next code.
    message->setPlainText(u"x"_s.repeated(200));
    QCOMPARE(message->toPlainText().size(), admin::frmNoticeBoardMessage::maxMessageLength);
    child<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList{u"To cannot be blank\n"_s});
    QCOMPARE(pickRecipient(to, Qt::Key_N), u"N"_s);
    QCOMPARE(to->text(), u"Nurse Asha"_s);
    child<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(fixture.count(u"NoticeBoard"_s, u"Code = ?"_s, {u"2"_s}), 1);
}

void tst_notice_board::blankRecipientAndMessageAreRefused()
{
    support::Fixture fixture;
    admin::frmNoticeBoardMessage form;
    auto to = child<QLineEdit>(form, u"txtTo"_s);
    to->setText(u"typed over"_s);
    whenPickListShows([](QDialog *list) { list->reject(); });
    QTest::keyClick(to, Qt::Key_B); // the list closed without a choice
    QVERIFY(to->text().isEmpty());
    child<QPlainTextEdit>(form, u"txtMessage"_s)->setPlainText(u"   "_s);
    child<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"To cannot be blank\nMessage cannot be blank\n"_s});
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 0);
}

void tst_notice_board::boardListsEveryMessageOldestFirst()
{
    support::Fixture fixture;
    addUser(u"0000000002"_s, u"Nurse Asha"_s);
    const auto db = fixture.db();
    core::addNotice(db, u"0000000002"_s, u"0000000000"_s, u"second"_s, QDate(2026, 6, 15));
    core::addNotice(db, u"0000000000"_s, u"0000000002"_s, u"first"_s, QDate(2025, 12, 31));
    core::addNotice(
        db, u"0000000009"_s, u"0000000000"_s, u"from a removed user"_s, QDate(2026, 7, 1));

    admin::frmViewNoticeBoard board;
    auto grid = child<ui::FlexGrid>(board, u"msgOutdoor"_s);
    using Col = admin::frmViewNoticeBoard::Column;
    QCOMPARE(grid->Rows(), 4);
    QCOMPARE(grid->FixedRows(), 1);
    QCOMPARE(gridColumn(grid, Col::SlNo), (QStringList{u"Sl.No"_s, u"1"_s, u"2"_s, u"3"_s}));
    QCOMPARE(gridColumn(grid, Col::Date),
             (QStringList{u"Date"_s, u"31/12/2025"_s, u"15/06/2026"_s, u"01/07/2026"_s}));
    QCOMPARE(gridColumn(grid, Col::From),
             (QStringList{u"From"_s, u"Administrator"_s, u"Nurse Asha"_s, QString()}));
    QCOMPARE(gridColumn(grid, Col::To),
             (QStringList{u"To"_s, u"Nurse Asha"_s, u"Administrator"_s, u"Administrator"_s}));
    QCOMPARE(gridColumn(grid, Col::Message),
             (QStringList{u"Message"_s, u"first"_s, u"second"_s, u"from a removed user"_s}));
    QCOMPARE(grid->ColWidth(Col::Code), 0);
    for (const int col : {Col::SlNo, Col::Date, Col::From, Col::To, Col::Del}) {
        for (int row = 0; row < grid->Rows(); ++row) // every heading and date shown whole
            QVERIFY(grid->textWidth(row, col) <= grid->columnWidth(col));
    }

    db::run(db, u"DELETE FROM NoticeBoard"_s);
    admin::frmViewNoticeBoard empty;
    child<QPushButton>(empty, u"cmdDelete"_s)->click();
    QCOMPARE(child<ui::FlexGrid>(empty, u"msgOutdoor"_s)->Rows(), 1);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_notice_board::builtInUserDeletesMarkedMessages()
{
    support::Fixture fixture;
    for (const auto &text : {u"one"_s, u"two"_s, u"three"_s})
        core::addNotice(fixture.db(), u"0000000000"_s, u"0000000000"_s, text, QDate(2026, 6, 15));
    admin::frmViewNoticeBoard board;
    auto grid = child<ui::FlexGrid>(board, u"msgOutdoor"_s);
    const int del = admin::frmViewNoticeBoard::Del;
    emit grid->cellDoubleClicked(1, 2);
    emit grid->cellDoubleClicked(3, 4);
    emit grid->cellDoubleClicked(2, 4);
    emit grid->cellDoubleClicked(2, 4); // marked and unmarked again
    emit grid->cellDoubleClicked(0, 4); // the heading row takes no mark
    QCOMPARE(gridColumn(grid, del), (QStringList{u"Del."_s, u"\u00FC"_s, QString(), u"\u00FC"_s}));

    fixture.messages().planAnswer(ui::Answer::Yes);
    child<QPushButton>(board, u"cmdDelete"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList{u"Delete the selected records"_s});
    QCOMPARE(gridColumn(grid, admin::frmViewNoticeBoard::Message),
             (QStringList{u"Message"_s, u"two"_s}));
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 1);
}

void tst_notice_board::otherUsersDeleteNothing()
{
    support::Fixture fixture;
    addUser(u"0000000002"_s, u"Nurse Asha"_s);
    core::addNotice(fixture.db(), u"0000000002"_s, u"0000000000"_s, u"one"_s, QDate(2026, 6, 15));
    fixture.loginAs(u"0000000002"_s, u"Nurse Asha"_s);
    admin::frmViewNoticeBoard board;
    auto grid = child<ui::FlexGrid>(board, u"msgOutdoor"_s);
    emit grid->cellDoubleClicked(1, 1);
    child<QPushButton>(board, u"cmdDelete"_s)->click();
    QVERIFY(fixture.messages().shown.isEmpty());                              // no question
    QCOMPARE(grid->TextMatrix(1, admin::frmViewNoticeBoard::Del), QString()); // marks cleared
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 1);
    // Nor by any other path, however the user code is written.
    for (const auto &user : {u"0000000002"_s, u"0"_s, QString()})
        QCOMPARE(core::deleteNotices(fixture.db(), user, {u"1"_s}), 0);
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 1);
}

void tst_notice_board::closeClearsTheStartUpSetting()
{
    support::Fixture fixture;
    const auto app = u"HospitalQuorbel"_s, section = u"Settings"_s, key = u"ViewNoticeBoard"_s;
    settings::saveFlag(app, section, key, true);
    admin::frmViewNoticeBoard board;
    board.show();
    child<QPushButton>(board, u"cmdClose"_s)->click();
    QVERIFY(!board.isVisible());
    QVERIFY(!settings::getFlag(app, section, key));
}

HOSPITAL_TEST(tst_notice_board)
#include "tst_notice_board.moc"
