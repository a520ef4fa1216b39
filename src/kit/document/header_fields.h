#pragma once

#include <kit/box_rules.h>

#include <QHash>
#include <QList>
#include <QString>

#include <span>

class QFormLayout;
class QFrame;
class QGridLayout;
class QPushButton;
class QWidget;

namespace kit {

// One control of a document's header: made, named and given its typing rules by the window.
struct HeaderField
{
    enum class Kind {
        Text,         // a text box
        List,         // a drop-down list without typing
        EditableList, // a combo box that can be typed into
        Date,         // a date picker
        Time,         // a time box "HH:MM" with "_" for a missing digit
        Hidden,       // a text box the window fills and the user never sees
        DataList,     // a list of a table's rows whose value is the chosen row's code
        Option,       // an option button captioned with the caption; a row's options exclude
                      // each other
    };
    // What clearing the window puts in the field.
    enum class OnClear {
        Empty,      // no text; a list without typing chooses no entry; a date stays; no option
        Now,        // today's date, the time now
        FirstEntry, // a list's first entry; an option chosen
        Keep,       // the window sets it itself
        Text,       // a text box's clearText
    };
    QString name;
    Kind kind = Kind::Text;
    QString caption;      // the label before the control; empty: none
    QString labelName;    // the label's name, when the window gives it one
    BoxRules rules;       // text boxes and the typed part of an editable list
    bool sameRow = false; // stands to the right of the field before it
    QString after;        // a word after the control ("Rs.")
    OnClear onClear = OnClear::Empty;
    QString clearText; // OnClear::Text
};

HeaderField textField(const QString &name, const QString &caption, int maxLength);
// A control of any kind whose text is not selected when it gains the focus.
HeaderField controlField(HeaderField::Kind kind,
                         const QString &name,
                         const QString &caption,
                         HeaderField::OnClear onClear = HeaderField::OnClear::Empty);
// The field, to the right of the one before it.
HeaderField beside(HeaderField field);
// A date box kept as it is when the window is emptied (the window sets its date).
HeaderField dateField(const QString &name, const QString &caption);
HeaderField hiddenField(const QString &name);

// An amount of a payment frame: its box, its caption and the sign that stands after the caption
// ("Rs.", "- Rs.").
struct AmountBox
{
    const char16_t *name;
    const char16_t *caption;
    const char16_t *sign;
};
// The frame's amounts, in their order, shown only (a window makes the one typed into editable).
QList<HeaderField> amountFields(std::span<const AmountBox> boxes);
HeaderField listField(const QString &name, const QString &caption);

// A frame of the header: its fields, one row each unless a field stands on the row before.
struct HeaderFrame
{
    QString name;
    QList<HeaderField> fields;
};

// Where a frame stands in the window's grid of frames (rows and columns it spans).
struct FramePlace
{
    QString frame;
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
};

// The header of a window: its frames made in the window from their fields, a label and a row
// for each field (a short box as wide as its text, a row of short controls kept at the left),
// and the fields emptied as each one says.
class HeaderFields
{
public:
    HeaderFields(QWidget *window, const QList<HeaderFrame> &frames);

    QFrame *frame(const QString &name) const { return m_boxes.value(name); }
    QFormLayout *frameLayout(const QString &name) const;
    // The row widget a field stands in (its label is the row's label).
    QWidget *fieldRow(const QString &name) const { return m_rows.value(name); }
    // Puts narrow buttons (the arrows "<", ">") right after a field, in its row.
    void placeArrowsAfter(const QString &field, const QList<QPushButton *> &arrows) const;
    // Every field as its description clears it.
    void clear() const;
    // The frames in their places, in a new layout; the row that takes the height left (-1: none).
    QGridLayout *grid(const QList<FramePlace> &places, int stretchRow) const;

private:
    void build(const HeaderFrame &frame);

    QWidget *m_window;
    QList<HeaderFrame> m_frames;
    QHash<QString, QFrame *> m_boxes;
    QHash<QString, QWidget *> m_rows;
};

} // namespace kit
