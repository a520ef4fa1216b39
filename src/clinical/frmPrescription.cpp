/*
 * Builds a visit's prescription pad, fills it from the database and writes it back. The
 * constructor lays out the controls, then runs Form_Load for the lists and grids and openFor for
 * the visit's data; how that loading went is kept in m_ready, which mayOpen reads. The grids hold
 * the structured data: those of the advice and the examination stay hidden, and their text boxes
 * are redrawn from them. Pick lists and dialogs write into the grids, and prescription() gathers
 * grids and fields into the one value that is saved.
 */
#include "frmPrescription.h"

#include "frmExamination.h"
#include "frmPrescriptionMedicineKelvory.h"
#include "frmSelectDailyCheckUpValue.h"
#include "prescription_grids.h"
#include "prescription_picks_store.h"
#include "prescription_print.h"
#include "prescription_store.h"

#include <core/clinical/checkup_values.h>
#include <core/clinical/patient_visits.h>
#include <core/clinical/prescription_text.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <kit/document/field_binding.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/tab_order.h>
#include <kit/lines/entry_grid.h>
#include <kit/lines/offers.h>
#include <kit/lines/pick_and_place.h>
#include <kit/optional_date_box.h>
#include <kit/save.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;

namespace clinical {

namespace {

// The field names given here are the ones the constructor looks up with control<>(), so a field
// renamed here must be renamed there too. The three hidden fields carry the visit's year, code and
// doctor from openFor to prescription().
kit::DocumentDescription padDescription()
{
    using Kind = kit::HeaderField::Kind;
    kit::HeaderField date;
    date.name = u"dtpDate"_s;
    date.kind = Kind::Date;
    date.caption = frmPrescription::tr("Date:");
    date.sameRow = true;
    kit::HeaderField salutation = kit::listField(u"cboSalutation"_s, {});
    kit::HeaderField name = kit::textField(u"txtName"_s, frmPrescription::tr("Name:"), 50);
    name.sameRow = true;
    kit::HeaderField age = kit::textField(u"txtAge"_s, frmPrescription::tr("Age:"), 3);
    age.sameRow = true;
    kit::HeaderField period = kit::listField(u"cboPeriod"_s, {});
    period.sameRow = true;
    kit::HeaderField sex = kit::listField(u"cboSex"_s, frmPrescription::tr("Sex:"));
    sex.sameRow = true;
    kit::DocumentDescription description;
    description.frames = {{u"fraPatientDetail"_s,
                           {kit::textField(u"txtSlNo"_s, frmPrescription::tr("Sl. No.:"), 10),
                            date,
                            salutation,
                            name,
                            kit::textField(u"txtFHName"_s, frmPrescription::tr("F/H Name:"), 50),
                            age,
                            period,
                            sex,
                            kit::hiddenField(u"txtYear"_s),
                            kit::hiddenField(u"txtPatientCode"_s),
                            kit::hiddenField(u"txtDoctorCode"_s)}}};
    // One mode: the pad is always written in.
    description.namedModes = {{u"entry"_s, kit::DocumentWindow::Modify}};
    return description;
}

// The patient block: the first visit's patient, shown only.
const kit::FieldBinding<PadPatient> &patientBlock()
{
    // Built on the first call and kept for later ones, which is also why the reference handed out
    // stays valid.
    static const kit::FieldBinding<PadPatient> binding = [] {
        kit::FieldBinding<PadPatient> b;
        b.bind(u"cboSalutation"_s, &PadPatient::salutation)
            .bind(u"txtName"_s, &PadPatient::name)
            .bind(u"txtAge"_s, &PadPatient::age)
            .bind(u"cboSex"_s,
                  [](const PadPatient &p) {
                      // Exactly "F" gives Female; every other value, an empty one included, shows
                      // as Male.
                      return QVariant(p.sex == u"F"_s ? u"Female"_s : u"Male"_s);
                  })
            .bind(u"txtFHName"_s, &PadPatient::fhName)
            .bind(u"cboPeriod"_s, &PadPatient::agePeriod);
        return b;
    }();
    return binding;
}

// Makes a named grid whose cells can't be edited in place. Further arguments go on to the grid's
// constructor, which is how the ChargeGrids get their line layout. It starts without a parent: the
// layouts, or setParent in the constructor, give it its owner.
template<typename Grid = FlexGrid, typename... Layout>
Grid *grid(const QString &name, Layout... layout)
{
    auto *grid = ui::named(new Grid(nullptr, layout...), name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

// The pick lists of the pad's tests, diagnoses and advice. A cancelled pick places the rows
// again as they were ticked: rows without a name go, the serials run from 1.
kit::LineFamily padFamily(kit::LineFamily family)
{
    // Each choice gets a default Money, so a pick brings no price onto the pad.
    family.price = [](const kit::ChargeGrid::Choice &) { return core::Money(); };
    family.placesOnCancel = true;
    return family;
}

// Tests are matched on code and centre together, while diagnoses and advice keep the family's
// default match. The noCentres text is what setInvestigationBill shows when the list of centres is
// empty.
kit::LineFamily testFamily()
{
    kit::LineFamily family;
    family.match = kit::LineFamily::Match::CodeAndCentre;
    family.offers = &kit::investigationOffers;
    family.centres = &kit::centreOffers;
    family.noCentres = kit::noCentresText();
    return padFamily(family);
}

// Shared by diagnoses and advice, which differ in the caption and in the function that reads their
// offers. That function is a plain pointer, so a lambda with captures can't be given.
kit::LineFamily itemFamily(const QString &caption,
                           QList<kit::Offer> (*offers)(const QSqlDatabase &))
{
    kit::LineFamily family;
    family.caption = caption;
    family.offers = offers;
    return padFamily(family);
}

QPlainTextEdit *textBox(const QString &name)
{
    auto *box = ui::named(new QPlainTextEdit, name);
    // Tab moves on instead of typing a tab character, so the tab order set in the constructor runs
    // through the text boxes.
    box->setTabChangesFocus(true);
    QFont font(u"Courier New"_s);
    // The hint lets Qt fall back on another fixed-pitch font where Courier New is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(9.75);
    box->setFont(font);
    return box;
}

// The boxes show lines broken by a carriage return alone as lines, and give them back so.
void showLines(QPlainTextEdit *box, const QString &text)
{
    // The pair must be replaced first: taking the lone carriage return first would make two breaks
    // out of each "\r\n". Done this way, "a\r\nb\rc" shows as the three lines a, b and c.
    box->setPlainText(QString(text).replace(u"\r\n"_s, u"\n"_s).replace(core::lineBreak, u'\n'));
}

QString linesOf(const QPlainTextEdit *box)
{
    // The box gives a line feed between lines, so one replacement is enough. Text that was loaded
    // with "\r\n" therefore goes back with the carriage return alone.
    return box->toPlainText().replace(u'\n', core::lineBreak);
}

} // namespace

// The control<>() initialisers find fields the base class has built from padDescription(), so the
// base has to come first. The labels, grids and boxes made here have no parent yet and get one
// from the layouts or from setParent below.
frmPrescription::frmPrescription(const core::OpenFor &openFor, QWidget *parent)
    : kit::DocumentWindow(padDescription(), parent)
    , txtSlNo(control<QLineEdit>(u"txtSlNo"_s))
    , dtpDate(control<QDateEdit>(u"dtpDate"_s))
    , cboSalutation(control<QComboBox>(u"cboSalutation"_s))
    , txtName(control<QLineEdit>(u"txtName"_s))
    , txtFHName(control<QLineEdit>(u"txtFHName"_s))
    , txtAge(control<QLineEdit>(u"txtAge"_s))
    , cboPeriod(control<QComboBox>(u"cboPeriod"_s))
    , cboSex(control<QComboBox>(u"cboSex"_s))
    , txtYear(control<QLineEdit>(u"txtYear"_s))
    , txtPatientCode(control<QLineEdit>(u"txtPatientCode"_s))
    , txtDoctorCode(control<QLineEdit>(u"txtDoctorCode"_s))
    , Label12(ui::named(new QLabel(tr("Daily Check-Up Result")), u"Label12"_s))
    , msgDailyCheckup(grid(u"msgDailyCheckup"_s))
    , cmdCheckUpAnalysis(button(tr("Analysis"), u"cmdCheckUpAnalysis"_s))
    , cmdTest(button(tr("Test"), u"cmdTest"_s))
    , Command4(button(tr("Test Analysis"), u"Command4"_s))
    , msgTest(grid<kit::ChargeGrid>(u"msgTest"_s, testLines()))
    , cmdDiagnosis(button(tr("Diagnosis"), u"cmdDiagnosis"_s))
    , msgDiagnosis(grid<kit::ChargeGrid>(u"msgDiagnosis"_s, itemLines()))
    , cmdAdvice(button(tr("Advice"), u"cmdAdvice"_s))
    , rtfAdvise(textBox(u"rtfAdvise"_s))
    , msgAdvice(grid<kit::ChargeGrid>(u"msgAdvice"_s, itemLines()))
    , cmdExamination(button(tr("Examination"), u"cmdExamination"_s))
    , rtfExamination(textBox(u"rtfExamination"_s))
    , msgExamination(grid(u"msgExamination"_s))
    , cmdPrescription(button(tr("Prescription"), u"cmdPrescription"_s))
    , msgPrescription(grid(u"msgPrescription"_s))
    , Label3(ui::named(new QLabel(tr("Prescription for days:")), u"Label3"_s))
    , txtPrescriptionForDays(ui::named(new QLineEdit, u"txtPrescriptionForDays"_s))
    , Label9(ui::named(new QLabel(tr("Show Again on:")), u"Label9"_s))
    , dtpShowAgain(ui::named(new kit::OptionalDateBox, u"dtpShowAgain"_s))
    , chkGiveMedicine(ui::named(new QCheckBox(tr("Give Medicine")), u"chkGiveMedicine"_s))
    , cmdHistory(button(tr("&History"), u"cmdHistory"_s))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
    , cmdModify(button(tr("&Modify"), u"cmdModify"_s))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
{
    setObjectName(u"frmPrescription"_s);
    setWindowTitle(tr("Prescription"));
    // The frame is disabled as a whole so that the patient can't be changed here; prescription()
    // still reads the serial, the date and the hidden codes from its fields.
    frame(u"fraPatientDetail"_s)->setEnabled(false);
    Label3->setBuddy(txtPrescriptionForDays);
    Label9->setBuddy(dtpShowAgain);
    // Check-ups run sideways, one to a column, so a fixed height of three default rows is enough
    // and the spare height goes to the grids below.
    msgDailyCheckup->setFixedHeight(3 * msgDailyCheckup->verticalHeader()->defaultSectionSize());

    auto *left = new QGridLayout;
    left->addWidget(Label12, 0, 0);
    left->addWidget(cmdCheckUpAnalysis, 0, 1, Qt::AlignRight);
    left->addWidget(msgDailyCheckup, 1, 0, 1, 2);
    auto *testButtons = new QHBoxLayout;
    testButtons->addWidget(cmdTest);
    testButtons->addWidget(Command4);
    testButtons->addStretch();
    left->addLayout(testButtons, 2, 0, 1, 2);
    left->addWidget(msgTest, 3, 0, 1, 2);
    left->addWidget(cmdDiagnosis, 4, 0, Qt::AlignLeft);
    left->addWidget(msgDiagnosis, 5, 0, 1, 2);
    left->addWidget(cmdAdvice, 6, 0, Qt::AlignLeft);
    left->addWidget(rtfAdvise, 7, 0, 1, 2);
    // Tests, diagnoses and advice share the height 2:1:1 as far as their minimum sizes allow: of
    // 400 pixels the tests take 200 and the other two 100 each.
    left->setRowStretch(3, 2);
    left->setRowStretch(5, 1);
    left->setRowStretch(7, 1);

    auto *right = new QGridLayout;
    right->addWidget(cmdExamination, 0, 0, Qt::AlignLeft);
    right->addWidget(rtfExamination, 1, 0, 1, 2);
    right->addWidget(Label3, 2, 0);
    right->addWidget(txtPrescriptionForDays, 2, 1);
    right->addWidget(Label9, 3, 0);
    right->addWidget(dtpShowAgain, 3, 1);
    right->addWidget(chkGiveMedicine, 4, 0, 1, 2);
    auto *middleButtons = new QHBoxLayout;
    middleButtons->addWidget(cmdPrescription);
    middleButtons->addWidget(cmdHistory);
    middleButtons->addStretch();
    right->addLayout(middleButtons, 5, 0, 1, 2);
    right->addLayout(ui::buttonRow({cmdSave, cmdClose}), 6, 0, 1, 2);
    right->setRowStretch(1, 1);

    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame(u"fraPatientDetail"_s));
    layout->addLayout(body, 1);
    // The grids behind the texts and the unused buttons are never shown.
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             msgAdvice, msgExamination, msgPrescription, cmdModify, cmdCancel}) {
        // No layout takes these widgets, so the pad has to be made their owner. The hidden grids
        // still carry data: prescription() reads the advice, findings and medicines from them.
        hidden->setParent(this);
        hidden->hide();
    }
    // Tab goes down the left column, then down the right one.
    kit::chainTabOrder({cmdCheckUpAnalysis,
                        msgDailyCheckup,
                        cmdTest,
                        Command4,
                        msgTest,
                        cmdDiagnosis,
                        msgDiagnosis,
                        cmdAdvice,
                        rtfAdvise,
                        cmdExamination,
                        rtfExamination,
                        txtPrescriptionForDays,
                        dtpShowAgain,
                        chkGiveMedicine,
                        cmdPrescription,
                        cmdHistory,
                        cmdSave,
                        cmdClose});
    resize(780, 560);

    connect(cmdSave, &QPushButton::clicked, this, &frmPrescription::cmdSave_Click);
    connect(cmdHistory, &QPushButton::clicked, this, &frmPrescription::cmdHistory_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // The clicked row and column are not passed on. SelectDailyCheckValue reads the grid's current
    // cell itself, so the mouse and the keyboard take the same path.
    connect(msgDailyCheckup, &QTableWidget::cellClicked, this, [this] { SelectDailyCheckValue(); });
    msgDailyCheckup->installEventFilter(this);
    // Read-only stops typing but not the key presses themselves; they pass through eventFilter,
    // which opens the advice list.
    rtfAdvise->setReadOnly(true);
    rtfAdvise->setPlaceholderText(tr("Press a key or Advice to choose the advice"));
    rtfAdvise->installEventFilter(this);
    connect(cmdCheckUpAnalysis, &QPushButton::clicked, this, [this] { showAnalysis(false); });
    connect(Command4, &QPushButton::clicked, this, [this] { showAnalysis(true); });
    connect(cmdTest, &QPushButton::clicked, this, &frmPrescription::setInvestigationBill);
    connect(cmdDiagnosis, &QPushButton::clicked, this, &frmPrescription::setDiagnosis);
    connect(cmdAdvice, &QPushButton::clicked, this, &frmPrescription::setAdvice);
    connect(cmdExamination, &QPushButton::clicked, this, &frmPrescription::cmdExamination_Click);
    connect(cmdPrescription, &QPushButton::clicked, this, &frmPrescription::cmdPrescription_Click);

    // A test's result is typed over its cell; Enter and Down take it and go down a line (the
    // last line keeps the box), Shift+Enter, Up and Ctrl+Left go up. However the box is left,
    // what it holds stays.
    kit::EntryColumn result;
    // The result is kept in the column with the Note role. Looking it up by role keeps this right
    // if the columns of testLines() are put in another order.
    result.column = msgTest->col(kit::LineRole::Note);
    result.kind = kit::EntryColumn::Kind::Text;
    result.boxName = u"txtTestResult"_s;
    result.trims = true;
    m_results = new kit::EntryGrid(this, msgTest, result.column, result.column, {result});
    // Test lines come from the store or the pick list, so going past the last result must not add
    // an empty one.
    m_results->setGrowsAtEnd(false);
    m_results->setFilledColumn(msgTest->col(kit::LineRole::Description));
    m_results->box(result.column)->setMaxLength(200);
    m_testPicks = new kit::PickAndPlace(msgTest, this, {}, this);
    m_diagnosisPicks = new kit::PickAndPlace(msgDiagnosis, this, {}, this);
    // The advice alone needs a callback: its grid is hidden, so the text box has to be redrawn
    // from the placed rows. Tests and diagnoses show in their own grids.
    m_advicePicks = new kit::PickAndPlace(
        msgAdvice, this, [this] { fillAdviceInRichText(); }, this);

    // This has to run before the loading: it fills the lists and shapes the grids that openFor
    // then puts the visit into.
    Form_Load();
    // The parameter has the same name as the method and hides it, hence the this->.
    this->openFor(openFor);
    setFormMode(Modify);
}

// A null window, or one of another class, gives false because qobject_cast returns null for it.
// For a pad the answer is m_ready, which openFor has settled by the time the constructor ends.
bool frmPrescription::mayOpen(QWidget *window)
{
    const auto *pad = qobject_cast<frmPrescription *>(window);
    return pad && pad->m_ready;
}

// Sets up what does not depend on the visit: the entries of the lists, the shape of the grids and
// the switches of the current edition.
void frmPrescription::Form_Load()
{
    kit::fillSex(cboSex);
    kit::fillSalutation(cboSalutation);
    kit::fillPeriod(cboPeriod);
    for (QComboBox *list : {cboSex, cboSalutation, cboPeriod})
        list->setCurrentIndex(-1); // nothing chosen until the patient is found
    // The check-up columns are read from the database, so this step is guarded; if it fails, the
    // other grids are still set up.
    ui::guard(u"SetDailyCheckGrid"_s,
              [this] { SetDailyCheckGrid(msgDailyCheckup, checkupColumns(db::connection())); });
    SetTestGrid(msgTest);
    setItemGrid(msgDiagnosis, 2);
    setDiagnosisGrid(msgDiagnosis);
    setItemGrid(msgAdvice, 2);
    setItemGrid(msgExamination, 7);
    setItemGrid(msgPrescription, 7);
    const core::Edition &edition = core::currentEdition();
    // Where the edition types the examination, the box is open for writing. Elsewhere it shows the
    // findings and is changed through the examination dialog.
    rtfExamination->setReadOnly(!edition.typesExamination);
    chkGiveMedicine->setVisible(edition.givesMedicine);
    // An edition that gives no medicine has the box hidden and unticked, so prescription() then
    // reports false for it.
    chkGiveMedicine->setChecked(edition.givesMedicine);
}

// The opening: the visit's identity, its patient, what is stored for it, and the patient's
// standing diagnoses and advice in place of the visit's own.
void frmPrescription::openFor(const core::OpenFor &openFor)
{
    txtPatientCode->setText(openFor.patientCode);
    txtYear->setText(openFor.year);
    const QDate today = core::globals().gdtmToday;
    dtpDate->setDate(today);
    // Today stands until fillPatientPrescriptionDetail finds a stored follow-up and replaces it.
    dtpShowAgain->setValue(today);
    // Stays empty for a blank visit code or one with no first visit on record, and m_ready then
    // comes out false.
    std::optional<QString> firstVisit;
    const bool read = ui::guard(u"Form_Load"_s, [&] {
        const auto db = db::connection();
        if (!openFor.patientCode.trimmed().isEmpty())
            firstVisit = core::firstVisitOf(db, openFor.patientCode);
        if (!firstVisit)
            return;
        // A first visit no longer stored leaves the patient block empty.
        if (const auto patient = padPatient(db, *firstVisit)) {
            // The patient's details come from the first visit, but the serial and the doctor
            // belong to the visit being opened and come from the opening value.
            patientBlock().show(*this, *patient);
            txtSlNo->setText(openFor.documentNo);
            txtDoctorCode->setText(openFor.doctorCode);
        }
    });
    // The order matters, and the first failure stops the rest. If visit V9 is opened for a patient
    // first seen as V1, the detail is read for V9, then the diagnoses and advice of V1 are put
    // over it. The stored examination comes last because the step before it redraws the same box.
    m_ready =
        read && firstVisit && fillPatientPrescriptionDetail(openFor.patientCode)
        && fillPatientPrescriptionDiagnosisAdvice(*firstVisit)
        && (openFor.mode != core::OpenMode::Examination || getExamination(openFor.patientCode));
}

// Reads the visit's stored parts with one loadPrescription call and spreads them over the grids.
// The two texts are drawn at the end because they are made from the grids just filled. Without a
// stored follow-up the days and the show-again date keep what they had.
bool frmPrescription::fillPatientPrescriptionDetail(const QString &visitCode)
{
    return ui::guard(u"fillPatientPrescriptionDetail"_s, [&] {
        const PrescriptionDetail detail = loadPrescription(db::connection(), visitCode);
        placeItems(msgAdvice, detail.advice);
        placeTests(msgTest, detail.tests);
        placeItems(msgDiagnosis, detail.diagnoses);
        placeCheckups(msgDailyCheckup, detail.checkups);
        placeExaminations(msgExamination, detail.examinations);
        placeMedicines(msgPrescription, detail.medicines);
        if (const auto &followUp = detail.followUp) {
            // The parts are joined just to tell a real date from a blank one. "1", "1" and "2024"
            // make 6 characters and are read as a date; "0", "0" and "0" make 3 and give a null
            // date.
            const QString parts =
                (followUp->showDay + followUp->showMonth + followUp->showYear).trimmed();
            dtpShowAgain->setValue(parts.size() > 5 ? core::storedDate(
                                       followUp->showYear, followUp->showMonth, followUp->showDay)
                                                    : QDate());
            txtPrescriptionForDays->setText(core::generalFormat(followUp->showDaysAfter));
        }
        fillExaminationInRichTextFromGrid();
        fillAdviceInRichText();
    });
}

// Has to run after fillPatientPrescriptionDetail, whose advice and diagnoses it replaces. openFor
// passes the first visit's code here, not that of the visit being opened.
bool frmPrescription::fillPatientPrescriptionDiagnosisAdvice(const QString &patientCode)
{
    return ui::guard(u"fillPatientPrescriptionDiagnosisAdvice"_s, [&] {
        const auto db = db::connection();
        placeItems(msgAdvice, storedAdvice(db, patientCode));
        placeItems(msgDiagnosis, storedDiagnoses(db, patientCode));
        // This draws the examination box again from its grid, so text put there by getExamination
        // would be lost if that ran earlier.
        fillExaminationInRichTextFromGrid();
        fillAdviceInRichText();
    });
}

// Shows the stored examination of a visit, as typed text or as text built from its findings,
// depending on the edition.
bool frmPrescription::getExamination(const QString &visitCode)
{
    return ui::guard(u"getExamination"_s, [&] {
        const QList<StoredExamination> rows =
            storedExaminations(db::connection(), visitCode, false);
        QString text;
        if (core::currentEdition().typesExamination) {
            // Each row replaces the one before, so of the rows "A" and "B" the box shows "B". A
            // row without text counts as a single space, and no rows at all leave the box empty.
            for (const auto &row : rows)
                text = row.text.value_or(u" "_s);
        } else {
            QList<core::ExaminationFinding> findings;
            for (const auto &row : rows)
                findings << row.finding;
            text = core::examinationText(findings, core::ExaminationForm::Stored);
        }
        // This changes the box alone. msgExamination keeps the findings loaded earlier, and those
        // are what prescription() and the examination dialog take.
        showLines(rtfExamination, text);
    });
}

// Replaces everything in the box, typed text included. After loading, the pad calls it just from
// cmdExamination_Click, which turns back early where the examination is typed.
void frmPrescription::fillExaminationInRichTextFromGrid()
{
    showLines(rtfExamination,
              core::examinationText(findingsOf(msgExamination), core::ExaminationForm::Pad));
}

// Looks up the wording of the chosen advice in the database each time. It has no guard of its own:
// the loaders call it inside theirs, so a failed read makes them return false.
void frmPrescription::fillAdviceInRichText()
{
    QStringList codes;
    // Blank codes are left out and the grid's order is kept: "A1", " " and "B2" become A1, B2.
    for (const QString &code : codesOf(msgAdvice)) {
        if (!code.trimmed().isEmpty())
            codes << code;
    }
    showLines(rtfAdvise, core::adviceText(adviceEnglish(db::connection(), codes)));
}

void frmPrescription::NewPrescription()
{
    ui::guard(u"NewPrescription"_s, [this] {
        txtSlNo->clear();
        txtDoctorCode->clear();
        txtAge->clear();
        dtpDate->setDate(core::globals().gdtmToday);
        cboSalutation->setCurrentIndex(-1);
        txtName->clear();
        txtPatientCode->clear();
        txtYear->clear();
        cboPeriod->setCurrentIndex(-1);
        cboSex->setCurrentIndex(-1);
        txtFHName->clear();
        rtfAdvise->clear();
        rtfExamination->clear();
        SetDailyCheckGrid(msgDailyCheckup, checkupColumns(db::connection()));
        SetTestGrid(msgTest);
        setDiagnosisGrid(msgDiagnosis);
        // Clearing the text boxes is not enough: prescription() takes advice and findings from
        // these grids, so rows left here would be saved with the next patient.
        msgAdvice->setRows(0);
        msgExamination->setRows(0);
    });
}

// Copies the pad into a plain value without touching the database, so that the saving code needs
// to know nothing of the controls. The visit's identity comes from the boxes openFor filled.
PrescriptionToSave frmPrescription::prescription() const
{
    const auto &globals = core::globals();
    PrescriptionToSave p;
    p.visitCode = txtPatientCode->text();
    p.year = txtYear->text();
    p.serial = txtSlNo->text();
    p.doctorCode = txtDoctorCode->text();
    p.date = dtpDate->date();
    p.showAgain = dtpShowAgain->value();
    p.daysText = txtPrescriptionForDays->text();
    p.checkups = checkupsOf(msgDailyCheckup);
    p.tests = testsOf(msgTest);
    p.diagnosisCodes = codesOf(msgDiagnosis);
    p.adviceCodes = codesOf(msgAdvice);
    // The typed text and the findings both go along in every edition; this flag tells which of the
    // two ways of examining is in use.
    p.freeTextExamination = core::currentEdition().typesExamination;
    p.examinationText = linesOf(rtfExamination);
    p.findings = findingsOf(msgExamination);
    p.medicines = medicinesOf(msgPrescription);
    p.giveMedicine = chkGiveMedicine->isChecked();
    p.userName = globals.gstrUserName;
    p.userCode = globals.gstrUserCode;
    return p;
}

// Has no guard of its own, so that a failure reaches kit::saveWith in cmdSave_Click, which then
// returns false and keeps the pad open.
void frmPrescription::writeDocument()
{
    savePrescription(db::connection(), prescription());
}

void frmPrescription::cmdSave_Click()
{
    // A failed save has been told; the pad stays with what was entered, and nothing is printed.
    if (!kit::saveWith(u"savePrescription"_s, [this] { writeDocument(); }))
        return;
    setEditing(false); // saved: nothing typed is left to lose
    // The print window is given the visit code and nothing of the pad's contents, which is why
    // printing is offered after the save and not before it.
    if (ui::messages().question(tr("Print Prescription"), ui::applicationTitle(), ui::Answer::No)) {
        core::OpenFor forVisit;
        forVisit.patientCode = txtPatientCode->text();
        kit::openWindowAndWait(u"frmRptPrescription"_s, forVisit);
    }
    close();
}

// Hands over just the visit code, so entries not yet saved are not passed to the history window.
void frmPrescription::cmdHistory_Click()
{
    core::OpenFor forVisit;
    forVisit.patientCode = txtPatientCode->text();
    kit::openWindowAndWait(u"frmPrescriptionHistory"_s, forVisit);
}

// Sees the keys of the check-up grid and the advice box before they do. Returning true keeps a key
// from the widget; whatever is not handled here goes on to the base class.
bool frmPrescription::eventFilter(QObject *watched, QEvent *event)
{
    // Enter or Space on a check-up's value opens its values, as a click does.
    if (watched == msgDailyCheckup && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            SelectDailyCheckValue();
            return true;
        }
    }
    // The advice is chosen from its list, never typed: a key that would type into its box opens
    // the list instead, so that nothing typed there is lost.
    if (watched == rtfAdvise && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A printable first character without Ctrl or Alt counts as typing. So "a" opens the list,
        // while Ctrl+C still copies and the arrow keys, which carry no text, still move.
        const bool types = !key->text().isEmpty() && key->text().at(0).isPrint()
                           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // Enter carries a control character, which is not printable, so it has to be tested by its
        // key.
        if (types || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            setAdvice();
            return true;
        }
    }
    return kit::DocumentWindow::eventFilter(watched, event);
}

// The values of the check-up of the current column; the one picked (or two, joined by "/")
// becomes its reading.
void frmPrescription::SelectDailyCheckValue()
{
    // In each column, row 1 holds the reading and row 2 the check-up's code, which decides the
    // values offered.
    constexpr int valueRow = 1;
    constexpr int codeRow = 2;
    const int col = msgDailyCheckup->Col();
    // Clicks on other rows and an empty grid are ignored. The flag is needed because exec() runs
    // an event loop of its own, from which this method could be entered a second time.
    if (msgDailyCheckup->Row() != valueRow || msgDailyCheckup->Cols() == 0 || col < 0
        || m_blnValueDialogOpen)
        return;
    m_blnValueDialogOpen = true;
    frmSelectDailyCheckUpValue dialog(this);
    dialog.SetDailyCheckValueGrid(msgDailyCheckup->TextMatrix(codeRow, col));
    const QRect cell = msgDailyCheckup->cellGeometry(valueRow, col);
    // Places the dialog at the grid's lower edge, slightly right of the cell's left side: at 15
    // twips to the pixel, 80 twips are 5 pixels. The point is turned into screen coordinates
    // because the dialog is a window of its own.
    dialog.move(msgDailyCheckup->viewport()->mapToGlobal(
        QPoint(cell.left() + 80 / ui::twipsPerPixel, msgDailyCheckup->height())));
    dialog.exec();
    // Leaving the dialog without a choice keeps the old reading.
    if (dialog.selected())
        msgDailyCheckup->setTextMatrix(valueRow, col, dialog.reading());
    m_blnValueDialogOpen = false;
}

// The result-analysis window over the patient's check-ups or tests.
void frmPrescription::showAnalysis(bool tests)
{
    core::OpenFor forVisit;
    forVisit.patientCode = txtPatientCode->text();
    // One window serves both buttons, and the mode tells it which: cmdCheckUpAnalysis passes
    // false, Command4 true.
    forVisit.mode = tests ? core::OpenMode::TestAnalysis : core::OpenMode::CheckupAnalysis;
    kit::openWindowAndWait(u"frmTestResultAnalysis"_s, forVisit);
}

void frmPrescription::setInvestigationBill()
{
    // A result still in the entry box must reach its cell first, since the pick places the test
    // rows anew.
    m_results->commit();
    ui::guard(u"setInvestigationBill"_s, [this] {
        const kit::LineFamily family = testFamily();
        // Without a centre there is nothing to pick from: the message alone, the tests as they are.
        if (family.centres(db::connection()).isEmpty()) {
            ui::messages().notify(family.noCentres);
            return;
        }
        m_testPicks->run(family);
    });
}

void frmPrescription::setDiagnosis()
{
    ui::guard(u"setDiagnosis"_s,
              [this] { m_diagnosisPicks->run(itemFamily(tr("Daignosis"), &diagnosisOffers)); });
}

// Reached from the Advice button and from the keys that eventFilter catches. The text box follows
// through the callback given to m_advicePicks.
void frmPrescription::setAdvice()
{
    ui::guard(u"setAdvice"_s,
              [this] { m_advicePicks->run(itemFamily(tr("Advice"), &adviceOffers)); });
}

// The examination dialog on the pad's findings; Ok puts back what it holds.
void frmPrescription::cmdExamination_Click()
{
    // The button works in every edition, so the test is made here. Without it, what was typed
    // would be replaced by text built from the grid.
    if (core::currentEdition().typesExamination)
        return; // the examination is typed
    frmExamination dialog(this);
    dialog.handOver(findingsOf(msgExamination));
    dialog.exec();
    if (!dialog.accepted())
        return;
    // The grid comes first because the text is made from it. A cancelled dialog has returned above
    // and leaves both as they were.
    placeFindings(msgExamination, dialog.selectedFindings());
    fillExaminationInRichTextFromGrid();
}

// The medicine dialog on a working copy of the lines and days; Ok hands them back and sets the
// next visit the days after this one.
void frmPrescription::cmdPrescription_Click()
{
    // The dialog gets copies, so cancelling it leaves the lines, the days and the show-again date
    // alone.
    frmPrescriptionMedicineKelvory dialog(this);
    dialog.setPrescription(
        txtPatientCode->text(), txtPrescriptionForDays->text(), medicinesOf(msgPrescription));
    dialog.exec();
    if (!dialog.accepted())
        return;
    txtPrescriptionForDays->setText(dialog.days());
    // Counted from the visit's date on the pad, not from today: a visit of 1 March with 7 days
    // shows again on 8 March.
    dtpShowAgain->setValue(core::showAgainDate(dtpDate->date(), dialog.days()));
    QList<core::MedicineLine> lines = dialog.lines();
    // Lines that name no medicine are dropped before the grid is filled, so they are not saved as
    // prescribed.
    lines.removeIf([](const core::MedicineLine &line) { return !line.isMedicine(); });
    placeMedicines(msgPrescription, lines);
}

void frmPrescription::printPrescription()
{
    PadHeader header;
    header.name = txtName->text();
    header.date = dtpDate->date();
    header.serial = txtSlNo->text();
    header.age = txtAge->text();
    header.agePeriod = cboPeriod->currentText();
    // The namespace is needed: inside the class the bare name means this method, which hides the
    // free function. The header is taken from the pad's boxes as they stand.
    clinical::printPrescription(txtPatientCode->text(), header);
}

} // namespace clinical
