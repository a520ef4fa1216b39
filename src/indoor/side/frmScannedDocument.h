#pragma once

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace core {
struct OpenFor;
}

namespace kit {
class MemoBox;
}

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The scanned papers of a patient's outdoor visits: the patient as his first visit recorded him,
// the documents of all his visits, the picture of the one clicked, and a new document (or a
// listed one changed) saved for the visit the window was opened for. The pictures are copied
// into the home folder's PICTURES folder.
class frmScannedDocument final : public QDialog
{
    Q_OBJECT

public:
    explicit frmScannedDocument(QWidget *parent = nullptr);
    // Opened by name for a visit: the opening value's patient code is the visit code.
    explicit frmScannedDocument(const core::OpenFor &openFor, QWidget *parent = nullptr);

    // Shows the patient of the visit and the documents of all his visits.
    void showPrescription(const QString &visitCode);

private:
    void Form_Load();
    void setDocumentGrid();
    void showAllScannedDocuments(const QString &visitCode);
    void NewScannedDocument();
    void cmdBrowseFile_Click();
    void cmdSave_Click();
    void cmdUpdate_Click();
    void storeDocument(bool update);
    void msgTermsAndConditions_Click();
    void msgTermsAndConditions_DblClick();
    // The file to store: a newly picked one copied into PICTURES; the stored path when the
    // document keeps its picture. Nothing when the copy failed (already told).
    std::optional<QString> storedFile(QString *copied);
    bool entryMissing() const;

    QLineEdit *txtSlNo;
    QDateEdit *dtpDate;
    QComboBox *cboSalutation;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtAge;
    QComboBox *cboPeriod;
    QComboBox *cboSex;
    QLabel *lblRegNo;
    QLineEdit *txtRegNo;
    QLineEdit *txtPatientCode;
    kit::MemoBox *txtDocumentHeading;
    QDateEdit *dtpDocumentDate;
    kit::MemoBox *txtDocumentFilePath;
    QPushButton *cmdBrowseFile;
    QLineEdit *txtScannedID;
    QPushButton *cmdSave;
    QPushButton *cmdUpdate;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
    platform::ui::FlexGrid *msgTermsAndConditions;
    QScrollArea *picWindow;
    QLabel *Picture1;
    bool m_picked = false; // the file path is a file picked in this window, not yet copied
};

} // namespace indoor
