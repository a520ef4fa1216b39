/*
 * Builds a small criteria dialog from a CriteriaForm and copies its answers into a report request.
 * The constructor makes at most one panel, hands it to the frame and then chains the focus. A
 * control the form does not ask for stays null, and focusOrder, showTimes and fill decide by those
 * null pointers what there is to do.
 */
#include "CriteriaDialog.h"

#include <core/text/conversions.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/entry_helpers.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>
#include <reports/engine/parameters.h>
#include <reports/engine/request.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace ui = platform::ui;

// Counted in characters with the decimal point: "100.5" just fits.
constexpr int longestAge = 5;

QTimeEdit *timePicker(const QString &name)
{
    // The picker is made hidden and at midnight; showTimes brings it into view. While it stays
    // hidden, fill still copies its 00:00 into the request.
    auto *picker = ui::named(new QTimeEdit(QTime(0, 0)), name);
    picker->setDisplayFormat(u"HH:mm:ss"_s);
    picker->hide();
    return picker;
}

QLineEdit *ageBox(const QString &name)
{
    // The key filter deals with typing and the validator with whole texts. Each part of the
    // pattern is optional, so an empty box is accepted, "12.5" passes and "1.2.3" does not.
    auto *box = ui::named(new QLineEdit, name);
    box->setMaxLength(longestAge);
    kit::filterNumberKeys(box);
    // A pasted text is held to the same form: digits and one decimal point.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*\\.?[0-9]*"_s), box));
    return box;
}

QLabel *label(const QString &text, const QString &name)
{
    // Made without a parent; the layout it is added to gives it one.
    return ui::named(new QLabel(text), name);
}

} // namespace

CriteriaDialog::CriteriaDialog(const CriteriaForm &form, QWidget *parent)
    : ReportDialogFrame(form.form, form.caption, parent)
    , m_form(form)
{
    // The first match wins: an age range builds its own two dates whatever form.dates says, and a
    // doctors' choice shows no dates. With nothing asked for, criteria stays null, which
    // setCriteria accepts.
    QWidget *criteria = nullptr;
    if (form.ageRange)
        criteria = makeAgeRange();
    else if (form.doctorChoice)
        criteria = makeDoctorChoice();
    else if (form.dates != CriteriaForm::Dates::None)
        criteria = makePeriod();
    // The layout has to come before the focus chain: Qt links the tab order only between widgets
    // of one window, and the controls join this dialog when they are laid out.
    setCriteria(criteria);
    chainFocus(focusOrder());
}

// Frame1: the first date, and the second on the row below; the time pickers to their right.
QWidget *CriteriaDialog::makePeriod()
{
    auto *frame = ui::named(new QGroupBox, u"Frame1"_s);
    auto *layout = new QGridLayout(frame);
    dtpDateFrom = datePicker(u"dtpDateFrom"_s);
    layout->addWidget(label(tr("Date From:"), u"Label1"_s), 0, 0);
    layout->addWidget(dtpDateFrom, 0, 1);
    // For a single date dtpDateTo stays null, and fill then leaves the request's dateTo as it was.
    if (m_form.dates == CriteriaForm::Dates::Period) {
        dtpDateTo = datePicker(u"dtpDateTo"_s);
        layout->addWidget(label(tr("To:"), u"Label2"_s), 1, 0);
        layout->addWidget(dtpDateTo, 1, 1);
    }
    // Both time pickers are made together, so the other methods test only the first. The second
    // keeps its place on row 1 even when there is no second date.
    if (m_form.times) {
        dtpTimeFrom = timePicker(u"dtpTimeFrom"_s);
        dtpTimeTo = timePicker(u"dtpTimeTo"_s);
        layout->addWidget(dtpTimeFrom, 0, 2);
        layout->addWidget(dtpTimeTo, 1, 2);
    }
    return frame;
}

QWidget *CriteriaDialog::makeDoctorChoice()
{
    // The two buttons exclude each other because they share the frame as parent, so one of them is
    // checked at any time and fill needs to read only optConsultants.
    optAllDoctors = ui::named(new QRadioButton(tr("&All Doctors")), u"optAllDoctors"_s);
    optConsultants = ui::named(new QRadioButton(tr("C&onsultants")), u"optConsultants"_s);
    optAllDoctors->setChecked(true);
    auto *frame = new QWidget;
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(optAllDoctors);
    layout->addWidget(optConsultants);
    return frame;
}

// Frame2: the period on the first row, the age range and its unit on the second.
QWidget *CriteriaDialog::makeAgeRange()
{
    auto *frame = ui::named(new QGroupBox, u"Frame2"_s);
    dtpDateFrom = datePicker(u"dtpDateFrom"_s);
    dtpDateTo = datePicker(u"dtpDateTo"_s);
    txtAgeGreaterThan = ageBox(u"txtAgeGreaterThan"_s);
    txtAgeLessThanEqualTo = ageBox(u"txtAgeLessThanEqualTo"_s);
    cboAgePeriod = ui::named(new QComboBox, u"cboAgePeriod"_s);
    auto *layout = new QGridLayout(frame);
    layout->addWidget(label(tr("Date From:"), u"Label1"_s), 0, 0);
    layout->addWidget(dtpDateFrom, 0, 1);
    layout->addWidget(label(tr("To:"), u"Label2"_s), 0, 2);
    layout->addWidget(dtpDateTo, 0, 3);
    layout->addWidget(label(tr("Age From :"), u"Label3"_s), 1, 0);
    layout->addWidget(txtAgeGreaterThan, 1, 1);
    layout->addWidget(label(tr("To :"), u"Label4"_s), 1, 2);
    layout->addWidget(txtAgeLessThanEqualTo, 1, 3);
    layout->addWidget(cboAgePeriod, 1, 4);
    // The units are filled before index 0 is chosen, since an empty combo box has no entry to
    // select.
    ui::guard(u"Form_Load"_s, [this] {
        kit::fillPeriod(cboAgePeriod);
        cboAgePeriod->setCurrentIndex(0);
    });
    return frame;
}

QList<QWidget *> CriteriaDialog::focusOrder() const
{
    // Walks the controls in reading order, each time after its date, and skips those this form did
    // not make.
    QList<QWidget *> order;
    for (QWidget *control : std::initializer_list<QWidget *>{dtpDateFrom,
                                                             dtpTimeFrom,
                                                             dtpDateTo,
                                                             dtpTimeTo,
                                                             txtAgeGreaterThan,
                                                             txtAgeLessThanEqualTo,
                                                             cboAgePeriod}) {
        if (control)
            order << control;
    }
    // The age analysis offers Close before Screen and Printer.
    if (m_form.ageRange)
        order << cmdClose << cmdScreen << cmdPrinter;
    else
        order << cmdScreen << cmdPrinter << cmdClose;
    // The doctor buttons come last, so in that form the focus starts on Screen and not on the
    // choice.
    if (m_form.doctorChoice)
        order << optConsultants << optAllDoctors;
    return order;
}

void CriteriaDialog::showTimes()
{
    // Does nothing on a form made without times. The end time is moved only here, so a dialog
    // whose pickers were never shown passes 00:00 for both.
    if (dtpTimeFrom) {
        dtpTimeFrom->show();
        dtpTimeTo->show();
        // The window runs to the end of the day: from 00:00 to 00:00 would hold one minute.
        dtpTimeTo->setTime(QTime(23, 59));
    }
}

void CriteriaDialog::fill(ReportRequest &request) const
{
    // Only what the dialog asked for is written; other fields of the request keep their values.
    if (dtpDateFrom)
        request.dateFrom = dtpDateFrom->date();
    if (dtpDateTo)
        request.dateTo = dtpDateTo->date();
    if (dtpTimeFrom) {
        request.timeFrom = dtpTimeFrom->time();
        request.timeTo = dtpTimeTo->time();
    }
    // The parameters hold one kind of answer. This assignment and the next cannot both happen, as
    // the constructor builds either the doctors' choice or the age range.
    if (optConsultants)
        request.parameters = DoctorListChoice{optConsultants->isChecked()};
    if (cboAgePeriod) {
        // The ages go in twice, as numbers and as typed, so the text stays available beside its
        // value.
        request.parameters = AgeRange{core::Val(txtAgeGreaterThan->text()),
                                      core::Val(txtAgeLessThanEqualTo->text()),
                                      cboAgePeriod->currentText(),
                                      txtAgeGreaterThan->text(),
                                      txtAgeLessThanEqualTo->text()};
    }
}

} // namespace reports
