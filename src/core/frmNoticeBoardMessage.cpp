/*
 * Lets the user pick a recipient from a list and saves a short message to that person. Keys that
 * carry text do not reach the recipient box: eventFilter hands them to txtTo_KeyPress, which runs
 * the chooser and fills the name box and the hidden code box together. Saving passes on the code,
 * not the name, and then empties the form for the next message.
 */
#include "frmNoticeBoardMessage.h"

#include "globals.h"
#include "notice_store.h"

#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// The list of users by name, opened at the first name that begins with the search text.
std::optional<UserChoice> chooseFromUserList(QWidget *parent, const QString &search)
{
    const QList<UserChoice> users = noticeRecipients(db::connection());
    QStringList names;
    int current = 0;
    for (const auto &user : users) {
        if (current == 0 && !search.isEmpty()
            && user.name.startsWith(search.trimmed(), Qt::CaseInsensitive))
            current = int(names.size());
        names << user.name;
    }
    if (names.isEmpty())
        return std::nullopt;
    bool chosen = false;
    // The false makes the list read-only, so only a listed name can come back.
    const QString name = QInputDialog::getItem(
        parent, QObject::tr("User"), QObject::tr("Name"), names, current, false, &chosen);
    if (!chosen)
        return std::nullopt;
    return users.at(int(names.indexOf(name)));
}

} // namespace

frmNoticeBoardMessage::frmNoticeBoardMessage(QWidget *parent)
    : QWidget(parent)
    , m_chooseUser(chooseFromUserList)
    , txtTo(ui::named(new QLineEdit, u"txtTo"_s))
    , txtToCode(ui::named(new QLineEdit, u"txtToCode"_s))
    , txtMessage(ui::named(new QPlainTextEdit, u"txtMessage"_s))
    , cmdSave(ui::named(new QPushButton(tr("&Save")), u"cmdSave"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
{
    setObjectName(u"frmNoticeBoardMessage"_s);
    setWindowTitle(tr("Notice Board Message"));
    txtTo->installEventFilter(this);
    auto buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    // The boxes and buttons were made without a parent; adding them to this layout makes the
    // window their owner.
    auto layout = new QFormLayout(this);
    layout->addRow(tr("To :"), txtTo);
    layout->addRow(tr("Message :"), txtMessage);
    layout->addRow(buttons);
    layout->addRow(txtToCode);
    // Kept out of sight: it carries the code of the chosen user to cmdSave_Click.
    txtToCode->setVisible(false);
    setFixedSize(sizeHint());

    connect(
        txtMessage, &QPlainTextEdit::textChanged, this, &frmNoticeBoardMessage::txtMessage_Change);
    connect(cmdSave, &QPushButton::clicked, this, &frmNoticeBoardMessage::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

// Every key typed into the recipient box opens the list of users instead of reaching the box.
bool frmNoticeBoardMessage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtTo && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent *>(event);
        // Keys without text, such as the arrows, pass on to the box.
        if (!key->text().isEmpty()) {
            txtTo_KeyPress(key->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmNoticeBoardMessage::txtTo_KeyPress(const QString &typed)
{
    ui::guard(u"txtTo_KeyPress"_s, [this, &typed] {
        // typed is not empty, as eventFilter has checked. A control character such as Backspace
        // opens the list with the box's text alone; with "Al" in the box, "i" searches for "Ali".
        const bool printable = typed.at(0).isPrint();
        const QString search = txtTo->text().trimmed() + (printable ? typed : QString());
        const auto user = m_chooseUser(this, search);
        // A cancelled choice empties both boxes, so the name and the code shown here come from the
        // same choice.
        txtTo->setText(user ? user->name : QString());
        txtToCode->setText(user ? user->code : QString());
    });
}

// The message holds at most 150 characters, typed or pasted.
void frmNoticeBoardMessage::txtMessage_Change()
{
    const QString text = txtMessage->toPlainText();
    if (text.size() <= maxMessageLength)
        return;
    // Setting the text raises textChanged again; that second call finds 150 characters and
    // returns. The cursor has to be moved afterwards because setPlainText puts it at the start.
    txtMessage->setPlainText(text.left(maxMessageLength));
    txtMessage->moveCursor(QTextCursor::End);
}

void frmNoticeBoardMessage::cmdSave_Click()
{
    // A name without a code cannot be addressed; clearing it lets the check below report it.
    if (txtToCode->text().trimmed().isEmpty())
        txtTo->clear();
    QString problems;
    if (txtTo->text().trimmed().isEmpty())
        problems += tr("To cannot be blank") + u'\n';
    if (txtMessage->toPlainText().trimmed().isEmpty())
        problems += tr("Message cannot be blank") + u'\n';
    if (!problems.isEmpty()) {
        ui::messages().show(
            problems, ui::applicationTitle(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok);
        return;
    }
    ui::guard(u"cmdSave_Click"_s, [this] {
        addNotice(db::connection(),
                  globals().gstrUserCode,
                  txtToCode->text(),
                  txtMessage->toPlainText().trimmed(),
                  globals().gdtmToday);
        // Cleared only after addNotice has returned, so an exception leaves the message in place
        // for another try.
        txtMessage->clear();
        txtTo->clear();
        txtToCode->clear();
    });
}

} // namespace core
