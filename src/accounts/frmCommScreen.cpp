/*
 * Lets the user choose an incentive range, by serial number or by date, and tells the caller
 * whether to make a report from it. The two radio buttons decide which frame is enabled, and
 * incentiveRange() hands over the mode with the contents of both frames. Arrow buttons go through
 * step(), which asks the serial store for the next value and keeps the To box from falling below
 * From; typed keys go through eventFilter(), which checks them against the highest stored serial.
 * The outcome is kept in a hidden check box that Ok sets and reject() clears.
 */
#include "frmCommScreen.h"

#include "incentive_serials_store.h"

#include <core/text/conversions.h>
#include <kit/date_box.h>
#include <kit/entry/entry_helpers.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace accounts {

namespace {

constexpr int serialLength = 10;

// A missing serial becomes empty text, so a box filled from a store without serials ends up blank
// rather than showing 0.
QString serialText(const std::optional<double> &serial)
{
    return serial ? core::generalFormat(*serial) : QString();
}

QDateEdit *datePicker(const QString &name)
{
    auto *date = ui::named(new kit::DateBox, name);
    date->setDate(clock::today());
    date->setCalendarPopup(true);
    return date;
}

} // namespace

frmCommScreen::frmCommScreen(QWidget *parent)
    : QDialog(parent)
    , optSL(ui::named(new QRadioButton(tr("Sl No. Wise")), u"optSL"_s))
    , optDate(ui::named(new QRadioButton(tr("Date Wise")), u"optDate"_s))
    , fraSL(ui::named(new QFrame, u"fraSL"_s))
    , fraDate(ui::named(new QFrame, u"fraDate"_s))
    , txtFrom(ui::named(new QLineEdit, u"txtFrom"_s))
    , txtTo(ui::named(new QLineEdit, u"txtTo"_s))
    , dtpDateFrom(datePicker(u"dtpDateFrom"_s))
    , dtpDateTo(datePicker(u"dtpDateTo"_s))
    , chkMakeReport(ui::named(new QCheckBox(this), u"chkMakeReport"_s))
    , cmdOk(ui::commandButton(tr("&Ok"), u"cmdOk"_s, QStyle::SP_DialogOkButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
{
    setObjectName(u"frmCommScreen"_s);
    setWindowTitle(tr("Incentive"));
    // It is a child of the dialog but sits in no layout, so it must be hidden; it only carries the
    // answer that makesReport() reads.
    chkMakeReport->hide();
    auto *options = new QHBoxLayout;
    // The layout makes both radio buttons children of the dialog, and sharing one parent is what
    // makes them exclude each other. Moving one into a frame would let both be checked.
    options->addWidget(optSL);
    options->addWidget(optDate);
    options->addStretch();
    auto *commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(cmdOk);
    commands->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(serialFrame());
    layout->addWidget(dateFrame());
    layout->addLayout(commands);

    connect(optSL, &QRadioButton::clicked, this, &frmCommScreen::setFrames);
    connect(optDate, &QRadioButton::clicked, this, &frmCommScreen::setFrames);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that makesReport() is already true when the dialog reports that
        // it has finished.
        chkMakeReport->setChecked(true);
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmCommScreen::reject);

    // Both boxes start at the highest serial, so the serial range first covers just the latest
    // one.
    const QString last = getLastNo();
    txtFrom->setText(last);
    txtTo->setText(last);
    optDate->setChecked(true);
    // setChecked() emits no clicked signal, so the frames have to be set by hand here.
    setFrames();
    // The range's first box takes the focus: a radio button taking it would take Tab from the
    // other one.
    dtpDateFrom->setFocus();
}

QWidget *frmCommScreen::serialFrame()
{
    auto *grid = new QGridLayout(fraSL);
    const auto row = [&](int at, const QString &caption, QLineEdit *box, const QString &prefix) {
        box->setMaxLength(serialLength);
        box->installEventFilter(this);
        kit::selectWholeTextOnFocus(box);
        grid->addWidget(new QLabel(caption), at, 0);
        grid->addWidget(box, at, 1);
        const std::pair<const char16_t *, const char16_t *> steps[] = {
            {u"|<", u"First"}, {u"<", u"Previous"}, {u">", u"Next"}, {u">|", u"Last"}};
        int col = 2;
        for (const auto &[caption, name] : steps) {
            // The name built here, such as cmdFirst or cmdToFirst, is what step() compares
            // against. A name changed on one side only matches no branch there, and the arrow does
            // nothing.
            const QString button = prefix + QString::fromUtf16(name);
            auto *arrow = ui::commandButton(QString::fromUtf16(caption), button);
            arrow->setFixedWidth(arrow->fontMetrics().horizontalAdvance(u"MMM"_s) + 12);
            // box and button are captured by value because they are locals of a call that is over
            // long before the click.
            connect(arrow, &QPushButton::clicked, this, [this, box, button] { step(box, button); });
            grid->addWidget(arrow, at, col++);
        }
    };
    row(0, tr("From Sl No.:"), txtFrom, u"cmd"_s);
    row(1, tr("To:"), txtTo, u"cmdTo"_s);
    return fraSL;
}

QWidget *frmCommScreen::dateFrame()
{
    auto *dates = new QHBoxLayout(fraDate);
    dates->addWidget(new QLabel(tr("Date From:")));
    dates->addWidget(dtpDateFrom);
    dates->addWidget(new QLabel(tr("To:")));
    dates->addWidget(dtpDateTo);
    dates->addStretch();
    return fraDate;
}

void frmCommScreen::setFrames()
{
    fraSL->setEnabled(optSL->isChecked());
    fraDate->setEnabled(optDate->isChecked());
}

// Both pairs are filled whichever mode is chosen, so the caller must look at bySerial and byDate
// to know which pair counts.
core::IncentiveRange frmCommScreen::incentiveRange() const
{
    core::IncentiveRange range;
    range.bySerial = optSL->isChecked();
    range.byDate = optDate->isChecked();
    range.fromSlNo = core::Val(txtFrom->text());
    range.toSlNo = core::Val(txtTo->text());
    range.fromDate = dtpDateFrom->date();
    range.toDate = dtpDateTo->date();
    return range;
}

bool frmCommScreen::makesReport() const
{
    return chkMakeReport->isChecked();
}

// Cancel and Esc both come through here, which clears an Ok left from an earlier showing of the
// same dialog.
void frmCommScreen::reject()
{
    chkMakeReport->setChecked(false);
    QDialog::reject();
}

// Enter presses no button; Esc leaves the dialog as Cancel does, which opens nothing.
void frmCommScreen::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    // QDialog would click its default button on Enter, so the key is accepted here and kept from
    // the base class.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString frmCommScreen::getFirstNo() const
{
    QString found;
    ui::guard(u"getFirstNo"_s, [&] { found = serialText(lowestIncentiveSlNo(db::connection())); });
    return found;
}

QString frmCommScreen::getLastNo() const
{
    QString found;
    ui::guard(u"getLastNo"_s, [&] { found = serialText(highestIncentiveSlNo(db::connection())); });
    return found;
}

// Starts from the given text and replaces it only when the store finds a serial on that side and
// the text isn't blank, so stepping past the lowest serial leaves the box as it was.
QString frmCommScreen::getPreviousNo(const QString &from) const
{
    QString found = from;
    ui::guard(u"getPreviousNo"_s, [&] {
        if (const auto serial = steppedIncentiveSlNo(db::connection(), core::Val(from), false);
            serial && !from.trimmed().isEmpty())
            found = serialText(serial);
    });
    return found;
}

QString frmCommScreen::getNextNo(const QString &from) const
{
    QString found = from;
    ui::guard(u"getNextNo"_s, [&] {
        if (const auto serial = steppedIncentiveSlNo(db::connection(), core::Val(from), true);
            serial && !from.trimmed().isEmpty())
            found = serialText(serial);
    });
    return found;
}

// The box only supplies the current value; the button name decides which box is written. Next and
// Last can carry From past To, hence the raiseTo() after them: with both at 12, a Next that finds
// 13 moves To to 13 as well.
void frmCommScreen::step(QLineEdit *box, const QString &button)
{
    const double value = core::Val(box->text());
    if (button == u"cmdFirst") {
        txtFrom->setText(getFirstNo());
    } else if (button == u"cmdPrevious") {
        // At 1 or below, or with a blank box, there is nothing to step down from, so the lowest
        // stored serial is taken instead.
        txtFrom->setText(value > 1 ? getPreviousNo(txtFrom->text()) : getFirstNo());
    } else if (button == u"cmdNext") {
        txtFrom->setText(value >= 1 ? getNextNo(txtFrom->text()) : getLastNo());
        raiseTo();
    } else if (button == u"cmdLast") {
        txtFrom->setText(getLastNo());
        raiseTo();
    } else if (button == u"cmdToFirst") {
        const double from = core::Val(txtFrom->text());
        // First for the To box means the start of the chosen range: with From at 7, To becomes 7.
        // The lowest stored serial is used only when From holds no positive number.
        txtTo->setText(from > 0 ? txtFrom->text() : getFirstNo());
    } else if (button == u"cmdToPrevious") {
        txtTo->setText(value > 1 ? getPreviousNo(txtTo->text()) : getFirstNo());
        // With From and To both at 5, a step down to 4 is lifted back to 5.
        raiseTo();
    } else if (button == u"cmdToNext") {
        txtTo->setText(value >= 1 ? getNextNo(txtTo->text()) : getLastNo());
        raiseTo();
    } else if (button == u"cmdToLast") {
        txtTo->setText(getLastNo());
    }
}

// The To box never stays below the From box.
void frmCommScreen::raiseTo()
{
    if (core::Val(txtTo->text()) < core::Val(txtFrom->text()))
        txtTo->setText(txtFrom->text());
}

// A key goes through when the number it would make is no higher than the highest serial number.
bool frmCommScreen::CheckForValidSlNo(QChar typed, const QString &before) const
{
    // Starts as false, so with no serial stored the key is refused.
    bool valid = false;
    ui::guard(u"CheckForValidSlNo"_s, [&] {
        // Asked again for each key, so a serial added while the dialog is open counts at once.
        const auto highest = highestIncentiveSlNo(db::connection());
        // With 120 as the highest, typing 0 after 12 gives 120 and passes, while 1 gives 121 and
        // is refused. A null character stands for backspace and tests the text as it is.
        const QString candidate = typed.isNull() ? before : before.trimmed() + typed;
        valid = highest && *highest >= core::Val(candidate);
    });
    return valid;
}

bool frmCommScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The cast gives null for anything but a line edit, and null equals neither box, so other
    // objects fall through to the base class.
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (event->type() != QEvent::KeyPress || (box != txtFrom && box != txtTo))
        return QDialog::eventFilter(watched, event);
    const int keyAscii = kit::keyAscii(static_cast<QKeyEvent *>(event));
    const bool backspace = keyAscii == kit::keyBackspace;
    if (keyAscii < 32 && !backspace)
        return false; // Tab, arrows, Home, End, Delete: the box's own
    if (!backspace && !(QChar(char16_t(keyAscii)).isDigit() || keyAscii == '.'))
        return true; // only digits and the point
    const QString text = box->text();
    // Selected text is about to be replaced, so its length is taken off first: with 120 wholly
    // selected, before is empty and a typed 5 is tested as 5, not 1205.
    const QString before = text.left(text.size() - box->selectedText().size());
    // Returning true swallows the key, hence the negation: a valid key must yield false to reach
    // the box.
    return !CheckForValidSlNo(backspace ? QChar() : QChar(char16_t(keyAscii)), before);
}

} // namespace accounts
