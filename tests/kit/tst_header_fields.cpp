/*
 * Checks two things about kit::HeaderFields: the rows and widgets it builds in a window from field
 * descriptions, and what clear() leaves in them. Small helpers make the descriptions and turn a
 * row's layout into texts, so that a whole row is compared at once. The first test looks the
 * widgets up by object name in a window that is never shown. The second puts values in with
 * kit::setFieldValue, clears the header and reads back with kit::fieldValue, so it rests on those
 * two as well.
 */
#include <core/session/globals.h>
#include <kit/data_combo.h>
#include <kit/document/field_values.h>
#include <kit/document/header_fields.h>
#include <support/fixture.h>
#include <support/registry.h>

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
#include <QTest>

using namespace Qt::StringLiterals;
using Kind = kit::HeaderField::Kind;
using OnClear = kit::HeaderField::OnClear;

// The header alone: frames made from their fields, row by row, and emptied as each field says.
class tst_header_fields : public QObject
{
    Q_OBJECT

private slots:
    void fieldsStandInRowsAsDescribed();
    void clearingPutsWhatEachFieldSays();
};

namespace {

// The caption is the field's own name, so a test can expect the object name wherever the caption
// shows, as on the button of optFemale.
kit::HeaderField field(const QString &name, Kind kind, OnClear onClear = OnClear::Empty)
{
    kit::HeaderField made;
    made.name = name;
    made.kind = kind;
    made.caption = name;
    made.onClear = onClear;
    return made;
}

// The field comes in by value: the caller's description stays as it was, and the returned copy
// joins the row of the field before it.
kit::HeaderField besides(kit::HeaderField field)
{
    field.sameRow = true;
    return field;
}

// Reads a row from left to right. Captions are put in quotes to keep a label apart from a control
// of the same name. The row must have a layout, as it is used without a check.
QStringList rowTexts(const QWidget *row)
{
    QStringList texts;
    const QLayout *layout = row->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (const QWidget *widget = layout->itemAt(i)->widget()) {
            const auto *label = qobject_cast<const QLabel *>(widget);
            texts << (label ? u'"' + label->text() + u'"' : widget->objectName());
        } else {
            texts << u"~"_s; // a stretch
        }
    }
    return texts;
}

} // namespace

void tst_header_fields::fieldsStandInRowsAsDescribed()
{
    QWidget window;
    kit::HeaderField name = besides(kit::textField(u"txtName"_s, u"Name"_s, 40));
    name.labelName = u"lblName"_s;
    kit::HeaderField amount = kit::textField(u"txtAmount"_s, u"Amount"_s, 10);
    amount.after = u"Rs."_s;
    kit::HeaderField typed = field(u"cboTyped"_s, Kind::EditableList);
    typed.rules.maxLength = 5;
    const kit::HeaderFields header(
        &window,
        {{u"fraA"_s,
          {kit::textField(u"txtCode"_s, u"Code"_s, 6),
           name,
           amount,
           kit::hiddenField(u"txtHidden"_s),
           field(u"optMale"_s, Kind::Option),
           besides(field(u"optFemale"_s, Kind::Option)),
           typed,
           field(u"mskTime"_s, Kind::Time)}},
         {u"fraB"_s, {field(u"dtpDate"_s, Kind::Date), field(u"cboData"_s, Kind::DataList)}}});

    // Eight fields make five rows: txtCode with txtName, txtAmount, optMale with optFemale,
    // cboTyped, and mskTime. The hidden field adds none.
    QCOMPARE(header.frameLayout(u"fraA"_s)->rowCount(), 5);
    // A row of a short box and a long one stretches with the long one; short controls alone
    // are kept at the left; an option carries its caption.
    QCOMPARE(rowTexts(header.fieldRow(u"txtName"_s)),
             (QStringList{u"txtCode"_s, u"\"Name\""_s, u"txtName"_s}));
    QCOMPARE(header.fieldRow(u"txtCode"_s), header.fieldRow(u"txtName"_s));
    QCOMPARE(window.findChild<QLabel *>(u"lblName"_s)->text(), u"Name"_s);
    QCOMPARE(rowTexts(header.fieldRow(u"txtAmount"_s)),
             (QStringList{u"txtAmount"_s, u"\"Rs.\""_s, u"~"_s}));
    QCOMPARE(rowTexts(header.fieldRow(u"optMale"_s)),
             (QStringList{u"optMale"_s, u"optFemale"_s, u"~"_s}));
    QCOMPARE(window.findChild<QRadioButton *>(u"optFemale"_s)->text(), u"optFemale"_s);
    auto *code = window.findChild<QLineEdit *>(u"txtCode"_s);
    // Equal minimum and maximum hold the box at one width, so it cannot stretch with its row.
    QCOMPARE(code->minimumWidth(), code->maximumWidth());
    auto *time = window.findChild<QLineEdit *>(u"mskTime"_s);
    QCOMPARE(time->minimumWidth(), time->maximumWidth());
    // In a Qt input mask 9 asks for a digit, and the character after the semicolon fills the
    // places still empty.
    QCOMPARE(time->inputMask(), u"99:99;_"_s);
    auto *list = window.findChild<QComboBox *>(u"cboTyped"_s);
    QVERIFY(list->isEditable());
    // Qt gives an editable combo box a completer of its own, which would finish the typed text
    // from the entries; here there must be none.
    QCOMPARE(list->completer(), nullptr);
    QCOMPARE(list->lineEdit()->maxLength(), 5);
    QVERIFY(window.findChild<kit::DataCombo *>(u"cboData"_s));
    QVERIFY(window.findChild<QDateEdit *>(u"dtpDate"_s));

    // A hidden field stands in its frame, in no row.
    auto *hidden = window.findChild<QLineEdit *>(u"txtHidden"_s);
    QCOMPARE(hidden->parentWidget(), header.frame(u"fraA"_s));
    // isHidden() and not isVisible(): the window is never shown, so isVisible() would be false for
    // any control in it.
    QVERIFY(hidden->isHidden());
    QCOMPARE(header.fieldRow(u"txtHidden"_s), nullptr);

    auto *arrow = new QPushButton(u">"_s);
    arrow->setObjectName(u"cmdArrow"_s);
    header.placeArrowsAfter(u"txtCode"_s, {arrow});
    QCOMPARE(rowTexts(header.fieldRow(u"txtCode"_s)),
             (QStringList{u"txtCode"_s, u"cmdArrow"_s, u"\"Name\""_s, u"txtName"_s}));

    // No widget takes this grid, so the test owns it. fraA starts at row 0 and spans two rows,
    // which is why it is also found at row 1; the last argument is the row that stretches.
    std::unique_ptr<QGridLayout> grid(header.grid({{u"fraA"_s, 0, 0, 2, 1}, {u"fraB"_s, 0, 1}}, 1));
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), header.frame(u"fraA"_s));
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), header.frame(u"fraB"_s));
    QCOMPARE(grid->rowStretch(1), 1);
}

void tst_header_fields::clearingPutsWhatEachFieldSays()
{
    support::Fixture fixture;
    QWidget window;
    kit::HeaderField text = kit::textField(u"txtText"_s, u"Text"_s, 10);
    text.onClear = OnClear::Text;
    text.clearText = u"0"_s;
    kit::HeaderField keep = kit::textField(u"txtKeep"_s, u"Keep"_s, 10);
    keep.onClear = OnClear::Keep;
    const QList<kit::HeaderField> fields{text,
                                         keep,
                                         kit::textField(u"txtEmpty"_s, u"Empty"_s, 10),
                                         field(u"cboFirst"_s, Kind::List, OnClear::FirstEntry),
                                         field(u"cboNone"_s, Kind::List),
                                         field(u"cboTyped"_s, Kind::EditableList),
                                         field(u"cboData"_s, Kind::DataList),
                                         field(u"dtpNow"_s, Kind::Date, OnClear::Now),
                                         field(u"dtpStays"_s, Kind::Date),
                                         field(u"mskNow"_s, Kind::Time, OnClear::Now),
                                         field(u"optFirst"_s, Kind::Option, OnClear::FirstEntry),
                                         field(u"optEmpty"_s, Kind::Option)};
    const kit::HeaderFields header(&window, {{u"fraA"_s, fields}});
    // The boxes exist only once the header is built. With two entries, index 1 can be chosen
    // below, and FirstEntry then has to bring the list back to A.
    for (const char16_t *list : {u"cboFirst", u"cboNone", u"cboTyped"})
        window.findChild<QComboBox *>(QString::fromUtf16(list))->addItems({u"A"_s, u"B"_s});
    window.findChild<kit::DataCombo *>(u"cboData"_s)->setRows({{u"7"_s, u"SEVEN"_s}});
    const QDate earlier(2020, 1, 2);
    // These differ from what clearing should leave, so a field that clear() misses shows up.
    // txtKeep and dtpStays are the two meant to come through unchanged.
    const QList<std::pair<QString, QVariant>> typed{{u"txtText"_s, u"typed"_s},
                                                    {u"txtKeep"_s, u"kept"_s},
                                                    {u"txtEmpty"_s, u"typed"_s},
                                                    {u"cboFirst"_s, 1},
                                                    {u"cboNone"_s, 1},
                                                    {u"cboTyped"_s, u"TYPED"_s},
                                                    {u"cboData"_s, u"7"_s},
                                                    {u"dtpNow"_s, earlier},
                                                    {u"dtpStays"_s, earlier},
                                                    {u"mskNow"_s, QTime(8, 0)},
                                                    {u"optFirst"_s, false},
                                                    {u"optEmpty"_s, true}};
    for (const auto &[name, value] : typed)
        kit::setFieldValue(window.findChild<QWidget *>(name), value);

    header.clear();
    QStringList cleared;
    for (const auto &[name, value] : typed) {
        const QVariant now = kit::fieldValue(window.findChild<QWidget *>(name));
        QString shown = now.toString();
        // Dates and times get a fixed format; QVariant alone would write a time with its seconds.
        if (now.typeId() == QMetaType::QDate)
            shown = now.toDate().toString(u"yyyy-MM-dd"_s);
        else if (now.typeId() == QMetaType::QTime)
            shown = now.toTime().toString(u"HH:mm"_s);
        cleared << name + u'=' + shown;
    }
    // One OnClear works differently by kind: Empty takes away a list's choice and unticks an
    // option but leaves a date alone, while FirstEntry chooses A or ticks the option. Now takes
    // the date from core::globals(), and the time has to be 10:30 at whatever hour the test runs.
    QCOMPARE(cleared.join(u' '),
             u"txtText=0 txtKeep=kept txtEmpty= cboFirst=A cboNone= cboTyped= cboData="
             " dtpNow=%1 dtpStays=2020-01-02 mskNow=10:30 optFirst=true optEmpty=false"_s.arg(
                 core::globals().gdtmToday.toString(u"yyyy-MM-dd"_s)));
    // Empty text could also come from a blank entry; index -1 shows that nothing is chosen.
    QCOMPARE(window.findChild<QComboBox *>(u"cboNone"_s)->currentIndex(), -1);
}

// A Q_OBJECT class in a .cpp needs its moc output included after it, or it does not link.
HOSPITAL_TEST(tst_header_fields)
#include "tst_header_fields.moc"
