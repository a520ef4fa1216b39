/*
 * Turns descriptions of header fields into frames with labelled rows of controls, then clears and
 * arranges what it built. The small factories fill in a description with the defaults of its kind,
 * and the constructor builds each frame from them at once. The descriptions are kept because
 * clearing follows them again, finding each control in the window by its object name. Field names
 * must therefore be unique in the window, and a control must keep the name it was given.
 */
#include "header_fields.h"

#include "field_values.h"

#include <core/session/globals.h>
#include <kit/data_combo.h>
#include <kit/date_box.h>
#include <kit/entry/entry_helpers.h>
#include <platform/settings/clock.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

constexpr int shortField = 12; // characters; a box this short is as wide as its text

// A short box is made as wide as the characters it takes, and no wider.
void sizeShortBox(QWidget *control, int characters)
{
    // Digits set the measure, with room for two more and 12 pixels for the edges: at 8 pixels a
    // digit, a box of 5 characters is 8 * 7 + 12 = 68 pixels wide.
    const int digit = control->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    control->setFixedWidth(digit * (characters + 2) + 12);
}

HeaderField madeField(const QString &name, HeaderField::Kind kind, const QString &caption)
{
    HeaderField field;
    field.name = name;
    field.kind = kind;
    field.caption = caption;
    return field;
}

QWidget *makeControl(const HeaderField &field)
{
    // Text and hidden fields leave the switch and share the plain line edit made below it. The
    // control comes back without a parent; build() gives it one through a layout or directly.
    switch (field.kind) {
    case HeaderField::Kind::DataList:
        return new DataCombo;
    case HeaderField::Kind::List:
    case HeaderField::Kind::EditableList: {
        auto *box = new QComboBox;
        if (field.kind == HeaderField::Kind::EditableList) {
            box->setEditable(true);
            // Enter in the box must not add the typed text to the list's entries.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr); // the window matches the list itself when it is left
            applyBoxRules(box->lineEdit(), field.rules);
        }
        return box;
    }
    case HeaderField::Kind::Date: {
        auto *date = new DateBox;
        date->setCalendarPopup(true);
        return date;
    }
    case HeaderField::Kind::Option:
        return new QRadioButton(field.caption);
    case HeaderField::Kind::Time: {
        auto *time = new QLineEdit;
        kit::makeTimeBox(time);
        return time;
    }
    case HeaderField::Kind::Text:
    case HeaderField::Kind::Hidden:
        break;
    }
    auto *box = new QLineEdit;
    applyBoxRules(box, field.rules);
    return box;
}

QLabel *fieldLabel(const HeaderField &field, const QString &caption)
{
    auto *label = new QLabel(caption);
    if (!field.labelName.isEmpty())
        label->setObjectName(field.labelName);
    return label;
}

void clearField(const HeaderField &field, QWidget *control)
{
    using Kind = HeaderField::Kind;
    using OnClear = HeaderField::OnClear;
    // A data list is tested before the plain list and is emptied whatever its onClear says.
    if (auto *data = qobject_cast<DataCombo *>(control)) {
        data->setBoundText(QString());
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        // An empty list has no first entry, so it gets -1, no choice, instead of 0.
        if (field.onClear == OnClear::FirstEntry)
            list->setCurrentIndex(list->count() > 0 ? 0 : -1);
        else if (list->isEditable())
            list->setEditText(QString());
        else
            list->setCurrentIndex(-1);
    } else if (auto *date = qobject_cast<QDateEdit *>(control)) {
        // A date box cannot be emptied this way: with any setting but Now it keeps its date.
        if (field.onClear == OnClear::Now)
            date->setDate(core::globals().gdtmToday);
    } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
        // Now counts only for a time field; a text field with that setting is simply emptied.
        if (field.kind == Kind::Time && field.onClear == OnClear::Now)
            box->setText(clock::now().time().toString(u"HH:mm"_s));
        else if (field.onClear == OnClear::Text)
            box->setText(field.clearText);
        else
            box->clear();
    } else if (field.kind == Kind::Option) {
        // For options, FirstEntry marks the one that is chosen after clearing. With A so marked
        // and B not, A is switched on and B off, in whichever order the two are cleared.
        setFieldValue(control, field.onClear == OnClear::FirstEntry);
    }
}

} // namespace

// The length also decides the width in build(): 1 to 12 gives a box of fixed width, while 0 or
// more than 12 gives one that stretches.
HeaderField textField(const QString &name, const QString &caption, int maxLength)
{
    HeaderField field = madeField(name, HeaderField::Kind::Text, caption);
    field.rules.maxLength = maxLength;
    return field;
}

HeaderField controlField(HeaderField::Kind kind,
                         const QString &name,
                         const QString &caption,
                         HeaderField::OnClear onClear)
{
    HeaderField field = madeField(name, kind, caption);
    field.onClear = onClear;
    field.rules.selectsOnFocus = false;
    return field;
}

HeaderField beside(HeaderField field)
{
    field.sameRow = true;
    return field;
}

HeaderField dateField(const QString &name, const QString &caption)
{
    HeaderField field = madeField(name, HeaderField::Kind::Date, caption);
    // Keep makes clear() pass the date over, so a new document starts with the date last shown.
    field.onClear = HeaderField::OnClear::Keep;
    return field;
}

HeaderField hiddenField(const QString &name)
{
    HeaderField field = madeField(name, HeaderField::Kind::Hidden, {});
    field.rules.selectsOnFocus = false;
    return field;
}

HeaderField listField(const QString &name, const QString &caption)
{
    return madeField(name, HeaderField::Kind::List, caption);
}

QList<HeaderField> amountFields(std::span<const AmountBox> boxes)
{
    QList<HeaderField> fields;
    for (const AmountBox &box : boxes) {
        // A length of 0 keeps the amount from being sized as a short box, so it takes the width
        // its row has left, with the sign after it.
        HeaderField field =
            textField(QString::fromUtf16(box.name), QString::fromUtf16(box.caption), 0);
        field.after = QString::fromUtf16(box.sign);
        field.rules.readOnly = true;
        field.rules.selectsOnFocus = false;
        fields << field;
    }
    return fields;
}

HeaderFields::HeaderFields(QWidget *window, const QList<HeaderFrame> &frames)
    : m_window(window)
    , m_frames(frames)
{
    for (const auto &frame : frames)
        build(frame);
}

void HeaderFields::build(const HeaderFrame &frame)
{
    // The frame belongs to the window from the start but stands in no layout of the window yet;
    // grid() or the caller places it.
    auto *box = ui::named(new QFrame(m_window), frame.name);
    box->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QFormLayout(box);
    m_boxes.insert(frame.name, box);
    QHBoxLayout *row = nullptr;
    bool rowStretches = false;
    // A row of short controls keeps them at the left.
    const auto endRow = [&] {
        if (row && !rowStretches)
            row->addStretch();
    };
    for (const auto &field : frame.fields) {
        QWidget *control = ui::named(makeControl(field), field.name);
        // A hidden control belongs to the frame, so it is found by name like the others, but it
        // gets no row and does not end the row being filled.
        if (field.kind == HeaderField::Kind::Hidden) {
            control->setParent(box);
            control->hide();
            continue;
        }
        // An option carries its caption itself.
        const QString caption = field.kind == HeaderField::Kind::Option ? QString() : field.caption;
        // The first visible field opens a row even when it is marked to share one. The row before
        // must be ended first, because endRow works on the current `row` and `rowStretches`, which
        // are replaced just after.
        if (!field.sameRow || !row) {
            endRow();
            auto *rowWidget = new QWidget;
            row = new QHBoxLayout(rowWidget);
            row->setContentsMargins(0, 0, 0, 0);
            rowStretches = false;
            layout->addRow(fieldLabel(field, caption), rowWidget);
        } else if (!caption.isEmpty()) {
            row->addWidget(fieldLabel(field, caption));
        }
        // A time takes the five characters of "HH:MM" whatever its rules say, so it always counts
        // as short.
        const int characters = field.kind == HeaderField::Kind::Time ? 5 : field.rules.maxLength;
        const bool isShort =
            (field.kind == HeaderField::Kind::Text || field.kind == HeaderField::Kind::Time)
            && characters > 0 && characters <= shortField;
        if (isShort)
            sizeShortBox(control, characters);
        // What stretches is a long or unlimited text, a date, a data list or an editable list;
        // plain lists and options keep their own width.
        const bool stretches = !isShort && field.kind != HeaderField::Kind::List
                               && field.kind != HeaderField::Kind::Option;
        // One stretching control is enough for the whole row: a text of 8 characters followed by
        // one of 40 lets the second fill the width, and endRow adds no empty space.
        rowStretches = rowStretches || stretches;
        row->addWidget(control, stretches ? 1 : 0);
        if (!field.after.isEmpty())
            row->addWidget(new QLabel(field.after));
        // Fields side by side are entered with the same row widget, so hiding or disabling the row
        // of one affects its neighbours too.
        m_rows.insert(field.name, row->parentWidget());
    }
    // The loop ends a row only when the next one opens, so the last is ended here.
    endRow();
}

QFormLayout *HeaderFields::frameLayout(const QString &name) const
{
    const QFrame *box = frame(name);
    return box ? qobject_cast<QFormLayout *>(box->layout()) : nullptr;
}

void HeaderFields::placeArrowsAfter(const QString &field, const QList<QPushButton *> &arrows) const
{
    // The field must stand in a row; a hidden field has none.
    auto *row = qobject_cast<QHBoxLayout *>(fieldRow(field)->layout());
    // Counting up from the place after the control keeps the arrows in their given order and ahead
    // of any text that follows the box: with the control at 0, two arrows go to 1 and 2.
    int at = row->indexOf(m_window->findChild<QWidget *>(field)) + 1;
    for (QPushButton *arrow : arrows) {
        row->insertWidget(at++, arrow);
        arrow->setFixedWidth(arrow->fontMetrics().horizontalAdvance(u"MM"_s) + 12);
    }
}

void HeaderFields::clear() const
{
    for (const auto &frame : m_frames) {
        for (const auto &field : frame.fields) {
            // Looked up afresh at each call, so a control no longer in the window is passed over.
            auto *control = m_window->findChild<QWidget *>(field.name);
            if (control && field.onClear != HeaderField::OnClear::Keep)
                clearField(field, control);
        }
    }
}

// The frames named must have been built by this object. The layout comes back without an owner,
// and the caller has to set it on a widget or add it to another layout.
QGridLayout *HeaderFields::grid(const QList<FramePlace> &places, int stretchRow) const
{
    auto *grid = new QGridLayout;
    for (const FramePlace &place : places)
        grid->addWidget(frame(place.frame), place.row, place.column, place.rows, place.columns);
    if (stretchRow >= 0)
        grid->setRowStretch(stretchRow, 1);
    return grid;
}

} // namespace kit
