/*
 * Keeps the scanned documents of a visit: lists them, shows the picture of the clicked row, and
 * adds or changes entries. The visit code and the id of the document being changed wait in two
 * hidden boxes that the methods share. m_picked tells whether the path box names a source file
 * still to be copied or a path already stored. Saving goes through storeDocument, which copies a
 * picked file, writes the row, clears the entry and lists again. NewScannedDocument and the double
 * click switch between Save and Update.
 */
#include "frmScannedDocument.h"

#include "scanned_store.h"

#include <core/clinical/patient_visits.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <kit/date_box.h>
#include <kit/entry/choice_lists.h>
#include <kit/memo_box.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// The same order holds in the table of headings in setDocumentGrid and in the cells of
// showAllScannedDocuments; the last name is the number of columns.
enum DocumentColumn { colSN, colDate, colHeading, colPath, colId, DocumentColumns };

// Disables a box and hands it back, so that it can be used within the constructor's list of
// members. It marks the patient's particulars, which are shown and not entered.
template<typename Box>
Box *display(Box *box)
{
    box->setEnabled(false);
    return box;
}

QDateEdit *pickerNamed(const QString &name)
{
    auto *picker = ui::named(new kit::DateBox, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(clock::dateFormat());
    return picker;
}

} // namespace

frmScannedDocument::frmScannedDocument(QWidget *parent)
    : QDialog(parent)
    , txtSlNo(display(ui::named(new QLineEdit, u"txtSlNo"_s)))
    , dtpDate(display(pickerNamed(u"dtpDate"_s)))
    , cboSalutation(display(ui::named(new QComboBox, u"cboSalutation"_s)))
    , txtName(display(ui::named(new QLineEdit, u"txtName"_s)))
    , txtFHName(display(ui::named(new QLineEdit, u"txtFHName"_s)))
    , txtAge(display(ui::named(new QLineEdit, u"txtAge"_s)))
    , cboPeriod(display(ui::named(new QComboBox, u"cboPeriod"_s)))
    , cboSex(display(ui::named(new QComboBox, u"cboSex"_s)))
    , lblRegNo(ui::named(new QLabel, u"lblRegNo"_s))
    , txtRegNo(display(ui::named(new QLineEdit, u"txtRegNo"_s)))
    , txtPatientCode(ui::named(new QLineEdit, u"txtPatientCode"_s))
    , txtDocumentHeading(ui::named(new kit::MemoBox, u"txtDocumentHeading"_s))
    , dtpDocumentDate(pickerNamed(u"dtpDocumentDate"_s))
    , txtDocumentFilePath(ui::named(new kit::MemoBox, u"txtDocumentFilePath"_s))
    , cmdBrowseFile(ui::commandButton(u"..."_s, u"cmdBrowseFile"_s))
    , txtScannedID(ui::named(new QLineEdit, u"txtScannedID"_s))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdUpdate(ui::commandButton(tr("&Update"), u"cmdUpdate"_s, QStyle::SP_DialogSaveButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
    , msgTermsAndConditions(ui::named(new ui::FlexGrid, u"msgTermsAndConditions"_s))
    , picWindow(ui::named(new QScrollArea, u"picWindow"_s))
    , Picture1(ui::named(new QLabel, u"Picture1"_s))
{
    setObjectName(u"frmScannedDocument"_s);
    setWindowTitle(tr("Scanned Documents"));
    txtPatientCode->hide();
    txtScannedID->hide();
    cmdCancel->hide();
    txtDocumentHeading->setMaxLength(150);
    txtDocumentHeading->setUpperCase(false);
    // The user cannot type a path: it comes from Browse or from a listed row, the two cases that
    // m_picked tells apart.
    txtDocumentFilePath->setReadOnly(true);
    for (auto *memo : {txtDocumentHeading, txtDocumentFilePath})
        memo->setFixedHeight(48);

    auto *patient = ui::named(new QGroupBox, u"fraPatientDetail"_s);
    auto *patientRows = new QFormLayout(patient);
    auto *slRow = new QHBoxLayout;
    slRow->addWidget(txtSlNo);
    slRow->addWidget(new QLabel(tr("Date:")));
    slRow->addWidget(dtpDate);
    patientRows->addRow(tr("Sr. No"), slRow);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(cboSalutation);
    nameRow->addWidget(txtName, 1);
    patientRows->addRow(tr("Name:"), nameRow);
    patientRows->addRow(tr("F/H Name:"), txtFHName);
    auto *ageRow = new QHBoxLayout;
    ageRow->addWidget(txtAge);
    ageRow->addWidget(cboPeriod);
    ageRow->addWidget(new QLabel(tr("Sex:")));
    ageRow->addWidget(cboSex);
    patientRows->addRow(tr("Age:"), ageRow);
    patientRows->addRow(lblRegNo, txtRegNo);

    auto *entry = new QGroupBox(tr("Add New Scanned Document"));
    auto *entryRows = new QFormLayout(entry);
    entryRows->addRow(tr("Document Heading"), txtDocumentHeading);
    entryRows->addRow(tr("Doc. Date"), dtpDocumentDate);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(txtDocumentFilePath, 1);
    fileRow->addWidget(cmdBrowseFile, 0, Qt::AlignTop);
    entryRows->addRow(tr("File :"), fileRow);
    entryRows->addRow(QString(), ui::buttonRow({cmdSave, cmdUpdate}));

    picWindow->setWidget(Picture1);
    // The label keeps its own size instead of being fitted to the area, so a large picture gets
    // scroll bars; each new picture therefore needs an adjustSize.
    picWindow->setWidgetResizable(false);
    picWindow->verticalScrollBar()->setObjectName(u"VScroll1"_s);
    picWindow->horizontalScrollBar()->setObjectName(u"HScroll1"_s);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    msgTermsAndConditions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgTermsAndConditions->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgTermsAndConditions->setMinimumWidth(5800 / ui::twipsPerPixel + 30);

    auto *left = new QVBoxLayout;
    left->addWidget(patient);
    left->addWidget(msgTermsAndConditions, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(ui::buttonRow({cmdCancel, cmdClose}));
    right->addWidget(entry);
    right->addWidget(picWindow, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    layout->addWidget(txtPatientCode);
    layout->addWidget(txtScannedID);
    resize(1000, 600);

    connect(cmdBrowseFile, &QPushButton::clicked, this, &frmScannedDocument::cmdBrowseFile_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmScannedDocument::cmdSave_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmScannedDocument::cmdUpdate_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(msgTermsAndConditions,
            &QTableWidget::cellClicked,
            this,
            &frmScannedDocument::msgTermsAndConditions_Click);
    // A double click is preceded by a single one, so the picture is shown before the row is loaded
    // for editing.
    connect(msgTermsAndConditions,
            &QTableWidget::cellDoubleClicked,
            this,
            &frmScannedDocument::msgTermsAndConditions_DblClick);

    // Called last, since it fills the choice lists and sets the buttons and needs the widgets in
    // place.
    Form_Load();
}

frmScannedDocument::frmScannedDocument(const core::OpenFor &openFor, QWidget *parent)
    : frmScannedDocument(parent)
{
    // The delegated constructor has run Form_Load by now, so the choice lists are filled before
    // showPrescription selects entries in them.
    showPrescription(openFor.patientCode);
}

void frmScannedDocument::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        kit::fillSex(cboSex);
        kit::fillSalutation(cboSalutation);
        kit::fillPeriod(cboPeriod);
        setDocumentGrid();
        NewScannedDocument();
    });
}

// Cuts the grid back to its heading row, so that listing again does not repeat the documents
// already there.
void frmScannedDocument::setDocumentGrid()
{
    msgTermsAndConditions->setFixedRows(0);
    msgTermsAndConditions->setFixedCols(0);
    msgTermsAndConditions->setRows(1);
    msgTermsAndConditions->setCols(DocumentColumns);
    // Path and id have width 0: the user does not see them, but the click handlers read them from
    // the row.
    const std::pair<const char16_t *, int> columns[DocumentColumns] = {
        {u"SN.", 400}, {u"Date", 1200}, {u"Heading", 4000}, {u"Path", 0}, {u"", 0}};
    for (int col = 0; col < DocumentColumns; ++col) {
        msgTermsAndConditions->setTextMatrix(0, col, QString::fromUtf16(columns[col].first));
        msgTermsAndConditions->setColWidth(col, columns[col].second);
    }
    // Documents thus begin at row 1, and the click handlers ignore any row below that.
    msgTermsAndConditions->setFixedRows(1);
}

void frmScannedDocument::showPrescription(const QString &visitCode)
{
    ui::guard(u"showPrescription"_s, [&] {
        setDocumentGrid();
        const QString code = visitCode.trimmed();
        if (code.isEmpty())
            return;
        // Filled before the lookups below, because storeDocument takes the visit from this box and
        // refuses to save while it is empty.
        txtPatientCode->setText(visitCode);
        dtpDate->setDate(core::globals().gdtmToday);
        // The particulars and the list both go by the first visit belonging to this code; without
        // one the window shows no patient.
        const auto first = core::firstVisitOf(db::connection(), visitCode);
        if (!first)
            return;
        if (const auto visit = core::visitParticulars(db::connection(), *first)) {
            cboSalutation->setCurrentText(visit->patient.salutation);
            txtName->setText(visit->patient.name);
            txtAge->setText(visit->patient.age);
            // F or f selects the second entry of the list; anything else, blank included, selects
            // the first.
            cboSex->setCurrentIndex(visit->patient.sex.toUpper() == u"F" ? 1 : 0);
            txtFHName->setText(visit->patient.fhName);
            cboPeriod->setCurrentText(visit->patient.agePeriod);
            txtSlNo->setText(visit->slNo);
            dtpDate->setDate(visit->date);
            // regNo decides whether a number is shown, registrationNo is the number itself: 12
            // appears as CC-12. Without regNo the label is blanked along with the box.
            const bool registered = !visit->regNo.isEmpty();
            txtRegNo->setText(registered ? u"CC-"_s + visit->registrationNo.value_or(QString())
                                         : QString());
            lblRegNo->setText(registered ? tr("Reg. No") : QString());
        }
        showAllScannedDocuments(visitCode);
    });
}

void frmScannedDocument::showAllScannedDocuments(const QString &visitCode)
{
    ui::guard(u"showAllScannedDocuments"_s, [&] {
        setDocumentGrid();
        const auto first = core::firstVisitOf(db::connection(), visitCode);
        if (!first)
            return;
        const QList<ScannedDocumentRow> rows = scannedDocuments(db::connection(), *first);
        for (const auto &row : rows) {
            // The row count before the new row is added is both its position and its serial
            // number: with the heading alone it is 1, so the first document is number 1 in row 1.
            const int at = msgTermsAndConditions->Rows();
            msgTermsAndConditions->setRows(at + 1);
            const QString cells[DocumentColumns] = {QString::number(at),
                                                    row.date,
                                                    row.heading,
                                                    row.filePath,
                                                    QString::number(row.scannedId)};
            for (int col = 0; col < DocumentColumns; ++col)
                msgTermsAndConditions->setTextMatrix(at, col, cells[col]);
            msgTermsAndConditions->setRow(at);
        }
    });
}

// Puts the entry part back to adding. The visit is left alone, so further documents can follow one
// another; without clearing m_picked and the id, the next entry would carry traces of the last.
void frmScannedDocument::NewScannedDocument()
{
    dtpDocumentDate->setDate(clock::now().date());
    txtDocumentHeading->clear();
    txtDocumentFilePath->clear();
    txtScannedID->clear();
    m_picked = false;
    cmdSave->show();
    cmdUpdate->hide();
}

void frmScannedDocument::cmdBrowseFile_Click()
{
    const QString file = ui::messages().openFileName(tr("Open"), QString(), QString());
    // A cancelled dialog leaves the earlier path and m_picked as they were.
    if (file.isEmpty())
        return;
    txtDocumentFilePath->setPlainText(file);
    m_picked = true;
}

bool frmScannedDocument::entryMissing() const
{
    return txtDocumentHeading->toPlainText().trimmed().isEmpty()
           || txtDocumentFilePath->toPlainText().trimmed().isEmpty();
}

// Gives the path to write into the row, or nothing after a failure. copied receives the full path
// of a new copy and is left untouched when none was made, which tells storeDocument whether there
// is a file to remove.
std::optional<QString> frmScannedDocument::storedFile(QString *copied)
{
    const QString path = txtDocumentFilePath->toPlainText();
    // The path came from a listed row and is stored already, so copying it again would only make a
    // duplicate.
    if (!m_picked)
        return path;
    QString registrationNo;
    if (!ui::guard(u"cmdSave_Click"_s, [&] {
            registrationNo = visitRegistrationNo(db::connection(), txtPatientCode->text());
        }))
        return std::nullopt;
    QString error;
    const auto name = copyPicture(path, pictureFileName(registrationNo, clock::now()), &error);
    if (!name) {
        ui::ShowErrorMessage(0, error, u"cmdSave_Click"_s);
        return std::nullopt;
    }
    *copied = resolvedPicturePath(storedPicturePath(*name));
    // The row gets the stored form of the path; resolvedPicturePath turns it into one that can be
    // opened.
    return storedPicturePath(*name);
}

void frmScannedDocument::cmdSave_Click()
{
    storeDocument(false);
}

// Changes the listed document in one statement; a newly picked file is copied anew and the
// earlier copy stays in PICTURES.
void frmScannedDocument::cmdUpdate_Click()
{
    storeDocument(true);
}

// A document belongs to a visit: without one nothing is copied or written. A copy whose row
// could not be written is removed again.
void frmScannedDocument::storeDocument(bool update)
{
    // An incomplete entry is passed over without a message; an update also needs the id that a
    // double click put in the hidden box.
    if (entryMissing() || (update && txtScannedID->text().trimmed().isEmpty()))
        return;
    if (txtPatientCode->text().trimmed().isEmpty()) {
        ui::messages().notify(tr("The window was opened for no visit: a document can only be "
                                 "saved for a visit. Nothing was saved."));
        return;
    }
    QString copied;
    // The copy comes before the row because the row holds its path; this is why a failed write has
    // to clean up below.
    const auto path = storedFile(&copied);
    if (!path)
        return;
    const auto &globals = core::globals();
    const ScannedDocument document{update ? txtScannedID->text().toLongLong() : 0,
                                   txtPatientCode->text(),
                                   txtDocumentHeading->toPlainText(),
                                   *path,
                                   dtpDocumentDate->date(),
                                   globals.gstrUserName,
                                   globals.gstrUserCode,
                                   globals.gstrCurrentYear};
    // Starts true because an insert does not set it; just an update can find its row gone.
    bool found = true;
    const bool written =
        kit::saveWith(update ? u"updateScannedDocument"_s : u"saveScannedDocument"_s, [&] {
            if (update)
                found = updateScannedDocument(db::connection(), document);
            else
                saveScannedDocument(db::connection(), document);
        });
    if (!written || !found) {
        // Only a copy made by this call is deleted. In an update without a new file, copied is
        // empty and the picture in use stays.
        if (!copied.isEmpty())
            QFile::remove(copied);
        if (written)
            ui::messages().notify(tr("The document was removed at another workstation; "
                                     "nothing was saved."));
        return;
    }
    NewScannedDocument();
    showAllScannedDocuments(txtPatientCode->text());
}

void frmScannedDocument::msgTermsAndConditions_Click()
{
    const int row = msgTermsAndConditions->Row();
    if (row < 1)
        return;
    const QString stored = msgTermsAndConditions->TextMatrix(row, colPath).trimmed();
    // A new picture starts at its upper left corner, wherever the last one was scrolled to.
    picWindow->horizontalScrollBar()->setValue(0);
    picWindow->verticalScrollBar()->setValue(0);
    if (stored.isEmpty()) {
        Picture1->clear();
        Picture1->adjustSize();
        return;
    }
    QImageReader reader(resolvedPicturePath(stored));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        // The former picture goes as well, or it would seem to belong to the row just clicked.
        Picture1->clear();
        ui::ShowErrorMessage(0, reader.errorString(), u"msgTermsAndConditions_Click"_s);
        return;
    }
    Picture1->setPixmap(QPixmap::fromImage(picture));
    Picture1->adjustSize();
}

void frmScannedDocument::msgTermsAndConditions_DblClick()
{
    const int row = msgTermsAndConditions->Row();
    if (row < 1)
        return;
    // The cell holds the day first: 05/03/2024 is 5 March.
    dtpDocumentDate->setDate(
        QDate::fromString(msgTermsAndConditions->TextMatrix(row, colDate), u"dd/MM/yyyy"_s));
    txtDocumentHeading->setPlainText(msgTermsAndConditions->TextMatrix(row, colHeading));
    txtDocumentFilePath->setPlainText(msgTermsAndConditions->TextMatrix(row, colPath));
    txtScannedID->setText(msgTermsAndConditions->TextMatrix(row, colId));
    // The path just loaded is a stored one; with m_picked left true, an update would copy it as if
    // it were newly chosen.
    m_picked = false;
    cmdSave->hide();
    cmdUpdate->show();
}

} // namespace indoor
