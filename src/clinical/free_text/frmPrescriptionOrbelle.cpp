/*
 * Shows one visit's free-text prescription for writing and hands it back for saving. The
 * constructor builds the widgets, fills the medicine grid and then loads the visit: first the
 * patient block, then whatever was saved, so the grid's rows exist before ticks are matched to
 * them. showSavedPrescription and prescription are opposites: one turns stored quantities into
 * ticked columns, the other turns ticked columns back into quantities. Both walk textBoxes and
 * m_texts by the same index. Save goes through kit::saveWith to writeDocument, and the window
 * closes only after that succeeds. The other buttons open further windows that are given just the
 * visit code.
 */
#include "frmPrescriptionOrbelle.h"

#include "free_text_store.h"
#include "tick_grid.h"
#include "visit_block.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/text_format.h>
#include <kit/date_box.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/tab_order.h>
#include <kit/lines/offers_store.h>
#include <kit/memo_box.h>
#include <kit/pick/frmHelpMasterList.h>
#include <kit/save.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;

namespace clinical {

namespace {

// The quantity columns run without a gap from 3 to 8, one for each step of 10 ml. Loading and
// saving both compute the quantity from the column's position, so a column put among them would
// shift every quantity after it.
enum MedicineColumn {
    colSN,
    colMedicine,
    colMedicineCode,
    colFirstQty,
    colLastQty = colFirstQty + 5
};
// The count follows the last quantity column: 3 + 5 + 1 = 9. The headings array in setGrid is
// sized by it and has to list its entries in the order of the enum.
constexpr int medicineColumns = colLastQty + 1;

// The free texts: the box, its caption and the member it stores, the left column first.
struct TextBox
{
    // The object name is UTF-16, for QString::fromUtf16, while the caption is a plain string
    // because it is passed to tr().
    const char16_t *name;
    const char *caption;
    // A pointer to member lets one loop read or write each text of a FreeTexts without naming the
    // field.
    QString FreeTexts::*member;
};

// The order matters: entry i describes m_texts[i], and the position also decides the place on the
// screen. A new entry needs only its line here to be built, loaded and saved, but the grid of
// boxes in layOut must have room for it.
const TextBox textBoxes[] = {
    {u"txtChiefComplaints", "Chief Complaints:", &FreeTexts::cheifComplaints},
    {u"txtPastHistory", "Past History:", &FreeTexts::pastHistory},
    {u"txtPersonalHistory", "Personal History:", &FreeTexts::personalHistory},
    {u"txtFamilyHistory", "Family History:", &FreeTexts::familyHistory},
    {u"txtBodyDiscomfort", "Body Discomfort (if any)", &FreeTexts::bodyDiscomfort},
    {u"txtSystematicExamination", "Systematic Examination:", &FreeTexts::systematicExamination},
    {u"txtInvestigations", "Investigations:", &FreeTexts::investigation},
    {u"txtDiagnosis", "Diagnosis:", &FreeTexts::diagnosis},
    {u"txtGeneralAdvise", "General Advise:", &FreeTexts::advise},
    {u"txtDiscontinuation", "Discontinuation of the treatement", &FreeTexts::discontinuation},
};
// The first five boxes fill the left column and the next five the right. An eleventh would start a
// third pair of columns, for which layOut sets no stretch.
constexpr int boxesPerColumn = 5;

// The base class is constructed from this description before any member, which is why the
// constructor can already look up txtDoctorCode and txtPrescriptionDrCode with control().
kit::DocumentDescription description()
{
    // One mode: the prescription is always written in.
    kit::DocumentDescription d = visitBlockWindow({u"entry"_s, kit::DocumentWindow::Modify});
    // Two different doctors are kept here: txtDoctorCode is the one whose waiting list opened the
    // window, txtPrescriptionDrCode the one who prescribes.
    d.frames << kit::HeaderFrame{
        u"fraDoctor"_s,
        {kit::hiddenField(u"txtDoctorCode"_s), kit::hiddenField(u"txtPrescriptionDrCode"_s)}};
    return d;
}

QDateEdit *datePicker(const QString &name)
{
    auto *picker = ui::named(new kit::DateBox, name);
    picker->setCalendarPopup(true);
    return picker;
}

// Shown with lines, whatever line ends the text was stored with.
QString shownLines(const QString &text)
{
    // The pair is replaced before the lone carriage return. The other way round, "a\r\nb" would
    // become "a\n\nb" and show an empty line between the two.
    return QString(text).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// m_ticks is declared last, after msgTermsAndConditions, so the grid it is given already exists;
// moving it above the grid in the class would pass an unset pointer.
frmPrescriptionOrbelle::frmPrescriptionOrbelle(const core::OpenFor &openFor, QWidget *parent)
    : kit::DocumentWindow(description(), parent)
    , txtSlNo(control<QLineEdit>(u"txtSlNo"_s))
    , dtpDate(control<QDateEdit>(u"dtpDate"_s))
    , txtPatientCode(control<QLineEdit>(u"txtPatientCode"_s))
    , txtDoctorCode(control<QLineEdit>(u"txtDoctorCode"_s))
    , lblTreatment(ui::named(new QLabel(tr("Treatment Advised: ")), u"lblTreatment"_s))
    , msgTermsAndConditions(ui::named(new FlexGrid, u"msgTermsAndConditions"_s))
    , txtPrescriptionDrName(ui::named(new QLineEdit, u"txtPrescriptionDrName"_s))
    , txtPrescriptionDrCode(control<QLineEdit>(u"txtPrescriptionDrCode"_s))
    , txtPrescriptionForDays(ui::named(new QLineEdit, u"txtPrescriptionForDays"_s))
    , dtpShowAgain(datePicker(u"dtpShowAgain"_s))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
    , cmdHistory(ui::commandButton(tr("&History"), u"cmdHistory"_s))
    , cmdHistoryQuestionnaire(ui::commandButton(tr("Hist. Qu&est."), u"cmdHistoryQuestionnaire"_s))
    , cmdQuestionairry(ui::commandButton(tr("&Questionnaire"), u"cmdQuestionairry"_s))
    , cmdInvestigationReport(
          ui::commandButton(tr("Scanned &Document"), u"cmdInvestigationReport"_s))
    , m_ticks(new TickGrid(
          msgTermsAndConditions, colFirstQty, colLastQty, TickGrid::PerRow::Several, this))
{
    setObjectName(u"frmPrescriptionOrbelle"_s);
    setWindowTitle(tr("Prescription"));
    for (const TextBox &text : textBoxes) {
        auto *box = ui::named(new kit::MemoBox, QString::fromUtf16(text.name));
        box->setUpperCase(false);
        box->setRefusedTyping(u"'\""_s); // quotes are not typed into the texts
        box->setFixedHeight(735 / ui::twipsPerPixel);
        // Appended in the order of textBoxes, which keeps the shared index valid.
        m_texts << box;
    }
    txtPrescriptionDrName->setMaxLength(50);
    // Key presses in the name box go through eventFilter first, which sends typing to the pick
    // list instead of the box.
    txtPrescriptionDrName->installEventFilter(this);
    layOut();

    connect(cmdSave, &QPushButton::clicked, this, &frmPrescriptionOrbelle::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdHistory, &QPushButton::clicked, this, &frmPrescriptionOrbelle::cmdHistory_Click);
    connect(cmdHistoryQuestionnaire,
            &QPushButton::clicked,
            this,
            &frmPrescriptionOrbelle::cmdHistoryQuestionnaire_Click);
    connect(cmdQuestionairry,
            &QPushButton::clicked,
            this,
            &frmPrescriptionOrbelle::cmdQuestionairry_Click);
    connect(cmdInvestigationReport,
            &QPushButton::clicked,
            this,
            &frmPrescriptionOrbelle::cmdInvestigationReport_Click);

    // The lists and the medicine rows are filled before any visit is loaded. Saved ticks are
    // placed by comparing medicine codes with the grid's rows, so with an empty grid none of them
    // would show.
    fillVisitBlockLists(*this);
    setGrid();
    const QDate today = core::globals().gdtmToday;
    dtpDate->setDate(today);
    dtpShowAgain->setDate(today);
    // Without a doctor code the window was opened for the visit alone, and showPrescription does
    // the whole loading. txtDoctorCode is then not set here, and prescription() passes on whatever
    // it holds as the marked doctor.
    if (openFor.doctorCode.isEmpty()) {
        showPrescription(openFor.patientCode);
    } else {
        // From a doctor's waiting list: his line's serial and today's date, and what is saved.
        loadRetrying(u"showPrescription"_s, [&] {
            txtPatientCode->setText(openFor.patientCode);
            txtDoctorCode->setText(openFor.doctorCode);
            if (const auto first = firstVisitParticulars(db::connection(), openFor.patientCode))
                showVisitBlock(*this, *first);
            // Set after showVisitBlock, so the waiting list's serial and today's date are what
            // remain in these two boxes. A valid date in the saved prescription still replaces
            // today's in the next step.
            txtSlNo->setText(openFor.documentNo);
            dtpDate->setDate(today);
        });
        showSavedPrescription(openFor.patientCode);
    }
    setFormMode(Modify);
    txtPrescriptionForDays->setFocus();
}

void frmPrescriptionOrbelle::layOut()
{
    // The patient block is for reading only. Its boxes are still filled by code, and
    // prescription() reads the visit code and the date from them.
    frame(u"fraPatientDetail"_s)->setEnabled(false);
    frame(u"fraPatientDetail"_s)->setFrameShape(QFrame::NoFrame);
    // Hidden but still in the layout below: the frame only carries the two doctor codes.
    frame(u"fraDoctor"_s)->hide();

    auto *texts = new QGridLayout;
    for (int i = 0; i < m_texts.size(); ++i) {
        // Each box takes a caption cell and a text cell, hence the factor 2. For i = 7, the
        // diagnosis, the row is 7 % 5 = 2 and the caption column 2 * (7 / 5) = 2, with the box in
        // column 3.
        const int row = i % boxesPerColumn;
        const int column = 2 * (i / boxesPerColumn);
        auto *label = new QLabel(tr(textBoxes[i].caption));
        label->setWordWrap(true);
        label->setBuddy(m_texts.at(i));
        texts->addWidget(label, row, column, Qt::AlignTop);
        texts->addWidget(m_texts.at(i), row, column + 1);
    }
    // Only the text columns stretch, in the ratio 4095 to 4335; the caption columns keep the width
    // they need.
    texts->setColumnStretch(1, 4095);
    texts->setColumnStretch(3, 4335);

    msgTermsAndConditions->setFixedHeight(1695 / ui::twipsPerPixel);
    msgTermsAndConditions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *treatment = new QVBoxLayout;
    treatment->addWidget(lblTreatment);
    treatment->addWidget(msgTermsAndConditions);

    auto *doctor = new QGridLayout;
    const std::pair<const char *, QWidget *> rows[] = {
        {"Dr. :", txtPrescriptionDrName},
        {"Prescription for days:", txtPrescriptionForDays},
        {"Show Again on:", dtpShowAgain}};
    for (int row = 0; row < 3; ++row) {
        auto *label = new QLabel(tr(rows[row].first));
        label->setBuddy(rows[row].second);
        doctor->addWidget(label, row, 0);
        doctor->addWidget(rows[row].second, row, 1);
    }
    doctor->addLayout(ui::buttonRow({cmdSave, cmdClose}), 3, 0, 1, 2);
    doctor->setRowStretch(4, 1);

    auto *others = new QVBoxLayout;
    for (QPushButton *button :
         {cmdHistory, cmdHistoryQuestionnaire, cmdQuestionairry, cmdInvestigationReport})
        others->addWidget(button);
    others->addStretch();

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(treatment);
    bottom->addLayout(doctor, 1);
    bottom->addLayout(others);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame(u"fraPatientDetail"_s));
    layout->addLayout(texts);
    layout->addLayout(bottom);
    layout->addWidget(frame(u"fraDoctor"_s));

    // The tab order starts at the days, the box the constructor gives the focus to, and reaches
    // the ten texts after the two buttons. It differs from the order on the screen, so a new
    // control has to be added to this list as well as to the layout.
    QList<QWidget *> order{txtPrescriptionForDays, dtpShowAgain, cmdClose, cmdSave};
    for (kit::MemoBox *box : std::as_const(m_texts))
        order << box;
    order << txtPrescriptionDrName << msgTermsAndConditions << cmdHistory << cmdHistoryQuestionnaire
          << cmdQuestionairry << cmdInvestigationReport;
    kit::chainTabOrder(order);
}

// Builds the heading row first, then one row for each medicine. Row i + 1 holds medicine i, so row
// 0 stays the heading and the loops over medicines elsewhere start at 1.
void frmPrescriptionOrbelle::setGrid()
{
    ui::guard(u"setGrid"_s, [this] {
        FlexGrid *grid = msgTermsAndConditions;
        grid->setFixedCols(0);
        grid->setRows(1);
        grid->setCols(medicineColumns);
        grid->setFixedRows(1);
        // Widths and headings by column number. The medicine code has no heading and a width of 0:
        // it is out of the user's sight but is what loading and saving identify the row by.
        const std::pair<const char *, int> columns[medicineColumns] = {{"SN.", 400},
                                                                       {"Medicine", 2000},
                                                                       {"", 0},
                                                                       {"10 ml", 500},
                                                                       {"20 ml", 500},
                                                                       {"30 ml", 500},
                                                                       {"40 ml", 500},
                                                                       {"50 ml", 500},
                                                                       {"60 ml", 500}};
        for (int col = 0; col < medicineColumns; ++col) {
            grid->setTextMatrix(0, col, tr(columns[col].first));
            grid->setColWidth(col, columns[col].second);
        }
        const QList<CodeName> medicines = medicinesByName(db::connection());
        grid->setRows(int(medicines.size()) + 1);
        for (int i = 0; i < medicines.size(); ++i) {
            grid->setTextMatrix(i + 1, colSN, QString::number(i + 1));
            grid->setTextMatrix(i + 1, colMedicine, medicines.at(i).name);
            grid->setTextMatrix(i + 1, colMedicineCode, medicines.at(i).code);
        }
        // With no medicines there is no row 1 to make current.
        if (!medicines.isEmpty())
            grid->setCurrentCell(1, colFirstQty);
        // Every column shown whole, the quantities' headings never cut.
        grid->setFixedWidth(std::max(grid->wholeColumnsWidth(), 6015 / ui::twipsPerPixel));
    });
}

// A blank code leaves the window as it is. The saved prescription is read only when the first load
// succeeded, so saved texts are not put beside a patient block that could not be loaded.
void frmPrescriptionOrbelle::showPrescription(const QString &patientCode)
{
    if (core::trimBlanks(patientCode).isEmpty())
        return;
    const bool read = loadRetrying(u"showPrescription"_s, [&] {
        txtPatientCode->setText(patientCode);
        const QDate today = core::globals().gdtmToday;
        dtpDate->setDate(today);
        dtpShowAgain->setDate(today);
        if (const auto first = firstVisitParticulars(db::connection(), patientCode))
            showVisitBlock(*this, *first);
    });
    if (read)
        showSavedPrescription(patientCode);
}

// Returns true for a blank code, as there is nothing to load, and otherwise what loadRetrying
// reports. When nothing is saved for the visit, the texts, doctor, days and date keep what they
// already show.
bool frmPrescriptionOrbelle::showSavedPrescription(const QString &patientCode)
{
    if (core::trimBlanks(patientCode).isEmpty())
        return true;
    return loadRetrying(u"showPrescription"_s, [&] {
        const auto db = db::connection();
        if (const std::optional<SavedFreeText> saved = savedFreeText(db, patientCode)) {
            // An invalid stored date leaves the date already shown.
            if (saved->date.isValid())
                dtpDate->setDate(saved->date);
            for (int i = 0; i < m_texts.size(); ++i)
                m_texts.at(i)->setPlainText(shownLines(saved->texts.*textBoxes[i].member));
            txtPrescriptionDrCode->setText(saved->doctorCode);
            // Setting the name from code sends no key press, so eventFilter does not open the pick
            // list here.
            txtPrescriptionDrName->setText(saved->doctorName);
            txtPrescriptionForDays->setText(saved->days);
        }
        const QList<MedicineTick> ticks = savedMedicineTicks(db, patientCode);
        FlexGrid *grid = msgTermsAndConditions;
        for (int row = 1; row < grid->Rows(); ++row) {
            const QString code = grid->TextMatrix(row, colMedicineCode);
            if (core::trimBlanks(code).isEmpty())
                continue;
            for (const MedicineTick &tick : ticks) {
                // Text that is not a number becomes 0 and is dropped by the lower limit. Only
                // whole tens from 10 to 60 have a column: 25 and 70 are passed over, since the sum
                // below would put them in a wrong column or outside the quantities.
                const int quantity = tick.qty.trimmed().toInt();
                if (tick.medicineCode != code || quantity % 10 != 0 || quantity < 10
                    || quantity > 60)
                    continue;
                // 30 ml gives 3 + 30 / 10 - 1 = 5, the column headed "30 ml". A medicine may have
                // several saved quantities, and each ticks its own column.
                m_ticks->setTicked(row, colFirstQty + quantity / 10 - 1, true);
            }
        }
    });
}

// Collects the screen into one value and writes nothing itself. The visit code, date and both
// doctor codes come from the boxes, the year and user from the session.
FreeTextToSave frmPrescriptionOrbelle::prescription() const
{
    const auto &globals = core::globals();
    FreeTextToSave p;
    p.visitCode = txtPatientCode->text();
    for (int i = 0; i < m_texts.size(); ++i)
        p.texts.*textBoxes[i].member = m_texts.at(i)->toPlainText();
    p.date = dtpDate->date();
    p.doctorCode = txtPrescriptionDrCode->text();
    p.days = txtPrescriptionForDays->text();
    const FlexGrid *grid = msgTermsAndConditions;
    for (int row = 1; row < grid->Rows(); ++row) {
        // Each ticked box becomes an entry of its own: a medicine ticked at 10 and 30 ml gives
        // two, with the same code and serial. Column 5 gives (5 - 3 + 1) * 10 = 30, the reverse of
        // the sum used in loading. Rows without a tick add nothing.
        for (const int col : m_ticks->tickedColumns(row))
            p.medicines.append({grid->TextMatrix(row, colMedicineCode),
                                grid->TextMatrix(row, colSN),
                                QString::number((col - colFirstQty + 1) * 10)});
    }
    // The waiting list's doctor, not the prescriber stored as doctorCode above.
    p.markedDoctor = txtDoctorCode->text();
    p.financialYear = globals.gstrCurrentYear;
    p.userName = globals.gstrUserName;
    p.userCode = globals.gstrUserCode;
    return p;
}

// The screen is read at the moment of writing, so the save takes what the boxes hold then.
void frmPrescriptionOrbelle::writeDocument()
{
    saveFreeText(db::connection(), prescription());
}

void frmPrescriptionOrbelle::cmdSave_Click()
{
    // A failed save has been told; the window stays with what was written, and nothing prints.
    if (!kit::saveWith(u"savePrescription"_s, [this] { writeDocument(); }))
        return;
    // Editing ends only once the save has succeeded, and before the window is closed below.
    setEditing(false);
    if (ui::messages().question(tr("Print Prescription"), ui::applicationTitle(), ui::Answer::No))
        openForVisit(u"frmRptPatientRecord2"_s);
    close();
}

// Only the visit code is passed on. The doctor and serial of a waiting list are left at their
// defaults, and nothing typed but not yet saved goes with it.
void frmPrescriptionOrbelle::openForVisit(const QString &form)
{
    core::OpenFor forVisit;
    forVisit.patientCode = txtPatientCode->text();
    kit::openWindowAndWait(form, forVisit);
}

void frmPrescriptionOrbelle::cmdHistory_Click()
{
    openForVisit(u"frmPrescriptionHistoryOrbelle"_s);
}

void frmPrescriptionOrbelle::cmdHistoryQuestionnaire_Click()
{
    openForVisit(u"frmQuestionairreHistory"_s);
}

// The button does nothing when no visit is loaded or when the current edition does not take the
// questionnaire.
void frmPrescriptionOrbelle::cmdQuestionairry_Click()
{
    if (!core::trimBlanks(txtPatientCode->text()).isEmpty()
        && core::currentEdition().takesQuestionnaire)
        openForVisit(u"frmQuestionairre"_s);
}

void frmPrescriptionOrbelle::cmdInvestigationReport_Click()
{
    openForVisit(u"frmScannedDocument"_s);
}

bool frmPrescriptionOrbelle::eventFilter(QObject *watched, QEvent *event)
{
    // Every key typed into the doctor's name opens the consultants' pick list with it.
    if (watched == txtPrescriptionDrName && event->type() == QEvent::KeyPress) {
        int keyAscii = kit::keyAscii(static_cast<QKeyEvent *>(event));
        // 8 is Backspace and 32 the space, the first printable character; "A" arrives as 65. Tab
        // (9), Enter (13) and Escape (27) fall through to the base class, so moving between boxes
        // and closing still work.
        if (keyAscii == 8 || keyAscii >= 32) {
            kit::ShowMasterPickList(keyAscii,
                                    u"Doctor"_s,
                                    txtPrescriptionDrCode,
                                    txtPrescriptionDrName,
                                    nullptr,
                                    kit::consultantsOnly());
            // The key is used up here and does not reach the box. Typing alone therefore cannot
            // change the name while the prescriber's code stays that of another doctor.
            return true;
        }
    }
    return kit::DocumentWindow::eventFilter(watched, event);
}

} // namespace clinical
