/*
 * Finds a patient by calendar year and yearly serial, and shows one grid row per vaccine with the
 * day it falls due and the day it was given. Leaving the serial box runs buildChart, which resets
 * the grid, lists the vaccines, reads the patient and the given days, and last reckons the due
 * dates. That order is needed because the later steps find their rows by codes, ages and units
 * that fillVaccines wrote into hidden grid columns. The first visit's date parts carry the outcome
 * of the patient lookup on to the due dates. Printing copies the grid as it stands into a scratch
 * table and opens the receipt report.
 */
#include "frmVaccinationChart.h"

#include "vaccination_store.h"

#include <core/clinical/vaccination_dates.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <kit/entry/window_placement.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>
#include <reports/layouts/frmRptReceipt.h>

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// The values are grid column indexes, so their order must stay that of chartColumns. Those from
// colCode on have width 0: the user does not see them, but getVaccineRow and setDueDates read them
// back.
enum ChartColumn {
    colAge,
    colVaccine,
    colDue,
    colGiven,
    colRemark,
    colCode,
    colVAge,
    colDays,
    colMonths,
    colYears
};

// clang-format off
const ui::GridColumn chartColumns[] = {
    {u"Age", 1500, Qt::AlignLeft},
    {u"Vaccine", 4500, Qt::AlignLeft},
    {u"Due", 1000, Qt::AlignLeft},
    {u"Given On", 1000, Qt::AlignLeft},
    {u"Remark", 1400, Qt::AlignLeft},
    {u"VCode", 0, Qt::AlignLeft},
    {u"VAge", 0, Qt::AlignLeft},
    {u"PeriodDays", 0, Qt::AlignLeft},
    {u"PeriodMonths", 0, Qt::AlignLeft},
    {u"PeriodYears", 0, Qt::AlignLeft},
};
// clang-format on

QLineEdit *shownBox(const QString &name)
{
    auto *box = ui::named(new QLineEdit, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// A list that only displays. It is filled before the index is set to -1, because a combo box
// selects its first item when items are added to an empty list, and an entry would then show
// before a patient is found.
QComboBox *shownList(const QString &name, void (*fill)(QComboBox *))
{
    auto *list = ui::named(new QComboBox, name);
    fill(list);
    list->setCurrentIndex(-1);
    list->setEnabled(false);
    return list;
}

// The entry of a fixed list for a stored text, case ignored; none for a text it does not hold.
void showEntry(QComboBox *list, const QString &text)
{
    // findText gives -1 for a text the list does not hold, and index -1 clears the selection, so
    // the previous patient's entry does not linger.
    list->setCurrentIndex(list->findText(text, Qt::MatchFixedString));
}

// One stored date part as a whole number. A part that comes out as 0 counts as missing, and
// buildChart then reckons no due dates.
int part(const QString &text)
{
    return int(core::Val(text));
}

} // namespace

frmVaccinationChart::frmVaccinationChart(QWidget *parent)
    : QWidget(parent)
    , txtOldYear(ui::named(new QLineEdit, u"txtOldYear"_s))
    , txtNewSnoYear(ui::named(new QLineEdit, u"txtNewSnoYear"_s))
    , fraDetail(ui::named(new QFrame, u"fraDetail"_s))
    , cboSalutation(shownList(u"cboSalutation"_s, kit::fillSalutation))
    , txtName(shownBox(u"txtName"_s))
    , txtFHName(shownBox(u"txtFHName"_s))
    , txtAge(shownBox(u"txtAge"_s))
    , cboPeriod(shownList(u"cboPeriod"_s, kit::fillPeriod))
    , cboSex(shownList(u"cboSex"_s, kit::fillSex))
    , txtAdd1(shownBox(u"txtAdd1"_s))
    , txtAdd2(shownBox(u"txtAdd2"_s))
    , txtAdd3(shownBox(u"txtAdd3"_s))
    , msgVaccine(ui::named(new ui::FlexGrid, u"msgVaccine"_s))
    , cmdPrint(ui::commandButton(tr("&Print"), u"cmdPrint"_s, QStyle::SP_FileDialogDetailedView))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
{
    setObjectName(u"frmVaccinationChart"_s);
    setWindowTitle(tr("Vaccine Chart"));
    txtOldYear->setMaxLength(4);
    txtNewSnoYear->setMaxLength(10);
    auto *find = new QHBoxLayout;
    find->addWidget(new QLabel(tr("Year:")));
    find->addWidget(txtOldYear);
    find->addSpacing(12);
    find->addWidget(new QLabel(tr("S.No.: (Yearly)")));
    find->addWidget(txtNewSnoYear);
    find->addStretch();
    // The grid is for reading only: no cell can be edited, and Tab passes over it.
    msgVaccine->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgVaccine->setFocusPolicy(Qt::NoFocus);

    auto *commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(cmdPrint);
    commands->addWidget(cmdClose);
    // The boxes and buttons were made without a parent. Adding their layouts to this window's
    // layout makes them its children, so they are deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(find);
    layout->addWidget(patientBlock());
    layout->addWidget(msgVaccine, 1);
    layout->addLayout(commands);

    kit::selectWholeTextOnFocus(txtOldYear);
    kit::selectWholeTextOnFocus(txtNewSnoYear);
    // Only the serial box is watched. A changed year therefore takes effect when the serial box is
    // next left, not when the year box is.
    txtNewSnoYear->installEventFilter(this);
    connect(cmdPrint, &QPushButton::clicked, this, &frmVaccinationChart::printVaccineChart);
    connect(cmdClose, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });

    txtOldYear->setText(QString::number(platform::clock::today().year()));
    // The columns must be set first, since the next call widens the grid to fit them.
    setVaccineGrid();
    kit::widenToColumns(msgVaccine);
    txtOldYear->setFocus();
}

// Lays out fraDetail with the boxes the constructor has already made, and returns it for the
// window's layout. It adds a layout to the frame, so it is called once, from the constructor.
QWidget *frmVaccinationChart::patientBlock()
{
    fraDetail->setFrameShape(QFrame::StyledPanel);
    auto *form = new QFormLayout(fraDetail);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(cboSalutation);
    nameRow->addWidget(txtName, 1);
    form->addRow(tr("Name:"), nameRow);
    form->addRow(tr("F/H Name:"), txtFHName);
    auto *ageRow = new QHBoxLayout;
    txtAge->setMaximumWidth(txtAge->fontMetrics().horizontalAdvance(u"0000000"_s));
    ageRow->addWidget(txtAge);
    ageRow->addWidget(cboPeriod);
    ageRow->addSpacing(12);
    ageRow->addWidget(new QLabel(tr("Sex:")));
    ageRow->addWidget(cboSex);
    ageRow->addStretch();
    form->addRow(tr("Age:"), ageRow);
    form->addRow(tr("Address:"), txtAdd1);
    form->addRow(QString(), txtAdd2);
    form->addRow(QString(), txtAdd3);
    return fraDetail;
}

// A serial that reads as 0 or less leaves the chart already on screen untouched. The event itself
// is passed on in either case, so the box still handles its own loss of focus.
bool frmVaccinationChart::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the serial box with a number above 0 builds the chart; the focus leaves anyway.
    if (watched == txtNewSnoYear && ui::leftInItsWindow(watched, event)
        && core::Val(txtNewSnoYear->text()) > 0)
        buildChart();
    return QWidget::eventFilter(watched, event);
}

// Brings the grid back to its heading row alone, dropping the previous patient's dates and
// remarks. Row 0 is the heading, which is why the loops over vaccines start at row 1.
void frmVaccinationChart::setVaccineGrid()
{
    msgVaccine->clear();
    msgVaccine->setRows(1);
    kit::setGridColumns(msgVaccine, chartColumns);
    // The two dates shown whole in the grid's font.
    const int date = msgVaccine->fontMetrics().horizontalAdvance(u"00/00/0000"_s) + 12;
    // Column widths are kept in twips while the font measures in pixels, hence the factor. The
    // larger width wins, so a small font does not narrow the column below the width in
    // chartColumns.
    for (const int col : {colDue, colGiven})
        msgVaccine->setColWidth(col, std::max(msgVaccine->ColWidth(col), date * ui::twipsPerPixel));
}

void frmVaccinationChart::buildChart()
{
    // The serial is not checked here as it is in eventFilter. When no patient is found the
    // vaccines are still listed, with the due and given columns blank.
    setVaccineGrid();
    fillVaccines();
    getPatientVaccination();
    if (m_firstDay != 0 && m_firstMonth != 0 && m_firstYear != 0)
        setDueDates();
}

void frmVaccinationChart::fillVaccines()
{
    ui::guard(u"fillVaccines"_s, [this] {
        const QList<Vaccine> vaccines = readVaccines(db::connection());
        // One row more than there are vaccines, for the heading: 3 vaccines make 4 rows, filled
        // from row 1 to row 3.
        msgVaccine->setRows(int(vaccines.size()) + 1);
        int row = 1;
        for (const Vaccine &vaccine : vaccines) {
            msgVaccine->setTextMatrix(row, colAge, vaccine.ageCaption);
            msgVaccine->setTextMatrix(row, colVaccine, vaccine.name);
            msgVaccine->setTextMatrix(row, colCode, vaccine.code);
            msgVaccine->setTextMatrix(row, colVAge, vaccine.vaccineAge);
            // The unit flags are kept as words in three hidden cells. setDueDates asks only
            // whether a cell is blank, so the wording does not matter but the empty text for an
            // unset flag does.
            msgVaccine->setTextMatrix(row, colDays, vaccine.days ? u"Days"_s : QString());
            msgVaccine->setTextMatrix(row, colMonths, vaccine.months ? u"Months"_s : QString());
            msgVaccine->setTextMatrix(row, colYears, vaccine.years ? u"Years"_s : QString());
            ++row;
        }
    });
}

// The patient of the visit, and the day and remark of each vaccine's bill. A serial and year
// that find no visit, or a visit whose first visit is gone, leave no patient: no due date is
// then reckoned from an earlier patient's.
void frmVaccinationChart::getPatientVaccination()
{
    ui::guard(u"getPatientVaccination"_s, [this] {
        // A fraction is cut off, so 12.7 looks for serial 12. The year goes on as the text typed.
        const auto serial = qint64(core::Val(txtNewSnoYear->text()));
        const auto visit = chartPatient(db::connection(), serial, txtOldYear->text());
        if (!visit) {
            clearPatient();
            return;
        }
        showPatient(*visit);
        // The lines arrive in the order of the visits, so when a vaccine was billed more than once
        // the later line overwrites the earlier, and the chart keeps the last day and remark.
        for (const GivenVaccine &line : givenVaccines(db::connection(), visit->patientCode)) {
            // Codes are matched as numbers, not as text. A bill line whose code is not among the
            // listed vaccines has no row and is passed over.
            const int row = getVaccineRow(std::round(core::Val(line.vaccineCode)));
            if (row < 0)
                continue;
            // The stored parts are joined as they are, without padding: day 5, month 3, year 2024
            // shows as 5/3/2024, whereas a due date for that day shows as 05/03/2024.
            msgVaccine->setTextMatrix(
                row, colGiven, line.day + u'/' + line.month + u'/' + line.year);
            msgVaccine->setTextMatrix(row, colRemark, line.remark);
        }
    });
}

// Fills the boxes and keeps the visit's date parts. The age and period boxes are more than
// display: setDueDates reads the patient's age from them.
void frmVaccinationChart::showPatient(const FirstVisit &visit)
{
    const core::Patient &patient = visit.patient;
    showEntry(cboSalutation, patient.salutation);
    txtName->setText(patient.name);
    txtAge->setText(patient.age);
    txtFHName->setText(patient.fhName);
    txtAdd1->setText(patient.add1);
    txtAdd2->setText(patient.add2);
    txtAdd3->setText(patient.add3);
    showEntry(cboSex, patient.sex == u"F" ? u"Female"_s : u"Male"_s);
    showEntry(cboPeriod, patient.agePeriod);
    m_firstDay = part(visit.day);
    m_firstMonth = part(visit.month);
    m_firstYear = part(visit.year);
}

// Empties what showPatient fills. The three zeros are what keeps buildChart from reckoning due
// dates without a patient.
void frmVaccinationChart::clearPatient()
{
    for (QComboBox *list : {cboSalutation, cboSex, cboPeriod})
        list->setCurrentIndex(-1);
    for (QLineEdit *box : {txtName, txtFHName, txtAge, txtAdd1, txtAdd2, txtAdd3})
        box->clear();
    m_firstDay = 0;
    m_firstMonth = 0;
    m_firstYear = 0;
}

// Searches from the first vaccine row and returns the first whose code has this numeric value, or
// -1 when none has. It works only after fillVaccines has written the codes.
int frmVaccinationChart::getVaccineRow(double code) const
{
    for (int row = 1; row < msgVaccine->Rows(); ++row) {
        if (core::Val(msgVaccine->TextMatrix(row, colCode)) == code)
            return row;
    }
    return -1;
}

// Reckons back from the first visit's date and the age recorded then to a birth date, and from
// that forward to each vaccine's due date. It must run after showPatient, whose boxes and date
// parts it uses.
void frmVaccinationChart::setDueDates()
{
    const QDate firstVisit(m_firstYear, m_firstMonth, m_firstDay);
    const QDate birth =
        core::birthDateFromAge(firstVisit, txtAge->text(), cboPeriod->currentText());
    for (int row = 1; row < msgVaccine->Rows(); ++row) {
        const auto unit = core::dueUnit(!msgVaccine->TextMatrix(row, colDays).trimmed().isEmpty(),
                                        !msgVaccine->TextMatrix(row, colMonths).trimmed().isEmpty(),
                                        !msgVaccine->TextMatrix(row, colYears).trimmed().isEmpty());
        // A due date that cannot be reckoned comes back invalid, and its cell is then blanked.
        const QDate due = core::dueDate(birth, msgVaccine->TextMatrix(row, colVAge), unit);
        msgVaccine->setTextMatrix(
            row, colDue, due.isValid() ? due.toString(u"dd/MM/yyyy"_s) : QString());
    }
}

// With a serial that reads as 0 the list stays empty: writeChart still runs and empties the
// scratch table, but no report opens.
void frmVaccinationChart::printVaccineChart()
{
    QList<QStringList> lines;
    const bool chart = core::Val(txtNewSnoYear->text()) != 0;
    if (chart) {
        // The position of a text decides its scratch column: the row number goes to Col1, an empty
        // text holds Col2, and the age caption to the remark fill Col3 to Col7. Moving or dropping
        // a text would shift those after it.
        for (int row = 1; row < msgVaccine->Rows(); ++row)
            lines << QStringList{QString::number(row),
                                 QString(),
                                 msgVaccine->TextMatrix(row, colAge),
                                 msgVaccine->TextMatrix(row, colVaccine),
                                 msgVaccine->TextMatrix(row, colDue),
                                 msgVaccine->TextMatrix(row, colGiven),
                                 msgVaccine->TextMatrix(row, colRemark)};
    }
    // The lines are committed before the report is built. When guard returns false no report is
    // opened, so the user does not get a print of lines that were not written.
    if (!ui::guard(u"printVaccineChart"_s, [&] { writeChart(db::connection(), lines); }) || !chart)
        return;
    reports::ReceiptMembers members;
    members.intReportType = 152;
    members.strDate = platform::clock::formatDate(core::globals().gdtmToday);
    members.strTime = platform::clock::now().toString(u"HH:mm"_s);
    members.strSlNo = txtNewSnoYear->text();
    members.strRef = txtAdd1->text() + u' ' + txtAdd2->text() + u' ' + txtAdd3->text();
    members.strName = cboSalutation->currentText() + u' ' + txtName->text();
    if (!txtFHName->text().trimmed().isEmpty())
        members.strName += u"  F/H: "_s + txtFHName->text();
    members.strAge = txtAge->text() + u' ' + cboPeriod->currentText();
    // The report is created without a parent, so it must be deleted here when build fails. Once
    // built, it is handed to showWindow.
    auto *report = new reports::frmRptReceipt(members);
    if (!report->build()) {
        delete report;
        return;
    }
    kit::showWindow(report);
}

} // namespace clinical
