/*
 * Lets the logged-in user pick a recipient and send a short message. A key press in txtTo is
 * caught by the event filter and opens the pick list, which fills the visible name and the hidden
 * code; the code is what gets stored. Saving checks both entries, adds the notice and empties the
 * boxes, leaving the window open for the next message.
 */
#include "frmNoticeBoardMessage.h"

#include <core/session/globals.h>
#include <core/session/notice_store.h>
#include <kit/entry/entry_helpers.h>
#include <kit/pick/frmHelpMasterList.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;
using namespace kit;

namespace admin {

frmNoticeBoardMessage::frmNoticeBoardMessage(QWidget *parent)
    : QWidget(parent)
    , txtTo(ui::named(new QLineEdit, u"txtTo"_s))
    , txtToCode(ui::named(new QLineEdit, u"txtToCode"_s))
    , txtMessage(ui::named(new QPlainTextEdit, u"txtMessage"_s))
    , cmdSave(ui::named(new QPushButton(tr("&Save")), u"cmdSave"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
{
    setObjectName(u"frmNoticeBoardMessage"_s);
    setWindowTitle(tr("Notice Board Message"));
    // The filter sees the key presses before the line edit does, which lets eventFilter() keep
    // them from becoming text.
    txtTo->installEventFilter(this);
    auto layout = new QFormLayout(this);
    layout->addRow(tr("To :"), txtTo);
    layout->addRow(tr("Message :"), txtMessage);
    layout->addRow(ui::buttonRow({cmdSave, cmdCancel}));
    layout->addRow(txtToCode);
    // The box only carries the picked user's code from the list to the save. It is in the layout
    // so that the window owns it.
    txtToCode->setVisible(false);
    // Must follow the hiding of txtToCode, so that the size is worked out without that box
    // showing.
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
        // A key that keyAscii() turns into 0 falls through to the box as usual. For others,
        // returning true ends the event here. The variable is not const because txtTo_KeyPress()
        // takes it by reference.
        int key = keyAscii(static_cast<QKeyEvent *>(event));
        if (key != 0) {
            txtTo_KeyPress(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The list of every user by name, the built-in one too; it fills the name and the code.
void frmNoticeBoardMessage::txtTo_KeyPress(int &KeyAscii)
{
    ShowMasterPickList(KeyAscii, u"User"_s, txtToCode, txtTo, nullptr);
}

// The message holds at most 150 characters, typed or pasted.
void frmNoticeBoardMessage::txtMessage_Change()
{
    // setPlainText() below emits textChanged, so this method runs again inside itself. With 160
    // characters pasted, the first run cuts to 150; the nested run finds 150 <= 150 and returns,
    // which ends the recursion.
    const QString text = txtMessage->toPlainText();
    if (text.size() <= maxMessageLength)
        return;
    txtMessage->setPlainText(text.left(maxMessageLength));
    // setPlainText() puts the cursor at the start; without this, further typing would go in front
    // of the message.
    txtMessage->moveCursor(QTextCursor::End);
}

void frmNoticeBoardMessage::cmdSave_Click()
{
    // A name without a code was not picked from the list, so it is dropped here and the next check
    // reports it as blank.
    if (txtToCode->text().trimmed().isEmpty())
        txtTo->clear();
    // The problems are collected, so two blank boxes are told in one message.
    QString problems;
    if (txtTo->text().trimmed().isEmpty())
        problems += tr("To cannot be blank") + u'\n';
    if (txtMessage->toPlainText().trimmed().isEmpty())
        problems += tr("Message cannot be blank") + u'\n';
    if (!problems.isEmpty()) {
        ui::messages().notify(problems);
        return;
    }
    if (!kit::saveWith(u"cmdSave_Click"_s, [this] {
            addNotice(db::connection(),
                      globals().gstrUserCode,
                      txtToCode->text(),
                      txtMessage->toPlainText().trimmed(),
                      globals().gdtmToday);
        }))
        return;
    // Reached only after a successful save; a failed one keeps the entries for another try.
    txtMessage->clear();
    txtTo->clear();
    txtToCode->clear();
}

} // namespace admin
