#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class BackgroundWorker;
}

namespace views {

// What sets the two patient searches apart.
struct SearchDialogRules
{
    const char16_t *form;
    bool relativeAndAddress; // F/H name and address boxes, which restrict the stays only
    bool firstVisitName;     // visits found and named by the patient's first visit
    bool capitals;           // the name typed in capitals
    bool hindiFont;          // the hospital's Hindi font on the boxes and the names found
    bool dischargeDate;      // a stay's discharge date in the result's Date column
    bool nameAlways;         // the stays' name condition also when no name is typed
    bool editionStaysOnly;   // the stays alone where the edition says so
};

// The general search ("Search") and the enquiry ("Enquiry").
const SearchDialogRules &generalSearch();
const SearchDialogRules &enquirySearch();

// The patient search: a name (and in the enquiry the relative's name and the address) within a
// window of dates, over the outdoor visits and the indoor stays of every year. Each search
// opens a new result window with the first rows found, which the rest join as they are read
// (off the window's thread: the windows go on answering meanwhile). The dialog's searches read on
// a connection it opens as it opens and closes as it goes; a search started while another
// reads opens one of its own.
class frmSearchPatient final : public QWidget
{
    Q_OBJECT

public:
    explicit frmSearchPatient(const SearchDialogRules &rules, QWidget *parent = nullptr);
    ~frmSearchPatient() override;

    void SearchOutDoor();
    // A search started here is still reading.
    bool searching() const;

private:
    const SearchDialogRules &m_rules;
    QPointer<QObject> m_search;                        // the search started last, while it reads
    QPointer<platform::ui::BackgroundWorker> m_worker; // the dialog's own connection
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtAddress;
    QDateEdit *dtpFromDate;
    QDateEdit *dtpToDate;
    QPushButton *cmdSearch;
    QPushButton *cmdCancel;
};

} // namespace views
