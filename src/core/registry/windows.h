#pragma once

#include <core/text/money.h>

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>

class QObject;
class QWidget;

// The windows of the program, by form name. Each module registers its own windows once (in its
// windows.cpp): how to make one, the facility code whose rights govern it, where it opens and
// whether it is modal. Any module opens any registered window by name through openWindow(),
// with the one value that says what it is opened for, without including the other module.
namespace core {

// The named ways a window serving several purposes is opened.
enum class OpenMode {
    Plain,     // the window's own purpose
    Backup,    // the backup window taking a backup
    Restore,   // ... restoring one
    Lab,       // the outdoor desk as the lab desk
    Dental,    // the outdoor desk of the dental clinic
    Receipt,   // the indoor receipt window taking a receipt
    Discount,  // ... giving a discount
    Income,    // the income and expense window booking an income
    Expense,   // ... an expense
    Discharge, // the admission window discharging the stay in a bed
    Outdoor,   // the admission window admitting the patient of an outdoor visit
    // The prescription pad showing the visit's stored examination text as well.
    Examination,
    CheckupAnalysis, // the result-analysis window over the patient's daily check-ups
    TestAnalysis,    // ... over the patient's test results
};

// The right a path to a window needs on the facility code that governs the window.
enum class OpeningRight {
    Any,    // a command opening the window to work in it as the user's rights allow
    View,   // to show something
    Add,    // to make something new
    Modify, // to change something
};

// What a window is opened for. A window opened by another window for one patient or bed reads
// it as it loads; a window opened from a menu gets the empty value.
struct OpenFor
{
    QString patientCode;
    QString ipdNo;
    QString bedCode;
    QString ward;
    QString year;       // the financial year of the patient or document
    QString documentNo; // a document to show (bill, receipt, visit number)
    QString doctorCode; // the doctor the window works for, when its opener fixes one
    OpenMode mode = OpenMode::Plain;
    bool direct = false; // opened by another window for one patient (the "direct" mode)
    bool closeAfterSave = false;
    QDate date;   // the date the window starts on, when its opener fixes it
    Money amount; // an amount the opener fixes (what a receipt or refund takes or gives back)
    // The moment a discharge being settled charges the open stay up to: the account the window
    // shows is worked out at it, and nothing is written for it. Invalid: the window's own way.
    QDateTime stayChargedTo;
    OpeningRight right = OpeningRight::Any; // what the opening needs of the user

    bool operator==(const OpenFor &) const = default;
};

enum class Placement {
    TopLeft,     // at the top left of the main window's work area
    OwnPosition, // where the window places itself
};

enum class Opening {
    Child, // a new child window of the main window each time
    // Opened from a menu or toolbar (the empty opening value), the open window of the form comes
    // to the front, a new one only when none is open; opened for something (a mode, a patient,
    // a document), a new window each time.
    Single,
    Modal, // modal for the whole program
};

struct WindowEntry
{
    QString form;
    // Makes the window, not yet shown. Empty while the window is not part of the program yet:
    // its name and facility code are known, and opening it does nothing.
    std::function<QWidget *(const OpenFor &)> create;
    QString facility; // the code whose rights govern every path to the window; empty for none
    Placement placement = Placement::TopLeft;
    Opening opening = Opening::Child;
    // Asked once the window is made and before it shows; false leaves it unshown (the check
    // tells the user why).
    std::function<bool(QWidget *)> ready;
    // A single window only while this holds (an edition's choice); a child window otherwise.
    std::function<bool()> singleWhile;

    bool built() const { return bool(create); }
    bool isSingle() const { return opening == Opening::Single && (!singleWhile || singleWhile()); }

    // Settings made right after registering (registry.add(...).modal()).
    WindowEntry &modal()
    {
        opening = Opening::Modal;
        return *this;
    }
    WindowEntry &single()
    {
        opening = Opening::Single;
        return *this;
    }
    WindowEntry &singleWhen(std::function<bool()> holds)
    {
        opening = Opening::Single;
        singleWhile = std::move(holds);
        return *this;
    }
    WindowEntry &ownPosition()
    {
        placement = Placement::OwnPosition;
        return *this;
    }
    WindowEntry &readyWhen(std::function<bool(QWidget *)> check)
    {
        ready = std::move(check);
        return *this;
    }
};

using WindowFactory = std::function<QWidget *(const OpenFor &)>;

// A factory for a window class: the class's constructor taking the opening value when it has
// one, else its default constructor.
template<typename Form>
WindowFactory factory()
{
    return [](const OpenFor &openFor) -> QWidget * {
        if constexpr (std::is_constructible_v<Form, const OpenFor &>)
            return new Form(openFor);
        else {
            Q_UNUSED(openFor);
            return new Form;
        }
    };
}

class WindowRegistry
{
public:
    // Registers a window, a child window at the top left unless the entry is changed; a form
    // registered twice is a programming error.
    WindowEntry &add(const QString &form, WindowFactory create, const QString &facility = {});
    // A window that is not part of the program yet: known by name and facility code.
    WindowEntry &planned(const QString &form, const QString &facility = {});
    // The entry of the form (name compared ignoring case); nullptr for an unknown form.
    const WindowEntry *find(const QString &form) const;
    // Every registered form, in registration order.
    QStringList forms() const { return m_order; }

private:
    QHash<QString, WindowEntry> m_entries; // by upper-cased form name
    QStringList m_order;
};

WindowRegistry &windowRegistry();

// The facility code that governs a registered window; empty for windows no code governs and
// for unknown forms.
QString governingFacility(const QString &formName);

// The form a window is: the name given by setFormName (one class serving several forms), else
// its class name without the namespace ("frmUser" for admin::frmUser).
QString formName(const QObject *window);
void setFormName(QObject *window, const QString &form);

// Opens windows for the program: the main window installs itself at start-up.
class WindowHost
{
public:
    virtual ~WindowHost() = default;
    // Opens the form after asking the rights service for its facility code; nullptr when the
    // form is unknown or not built, the user may not open it, or it was not shown.
    virtual QWidget *open(const QString &form, const OpenFor &openFor) = 0;
    // Shows a window made by its opener (a report preview) in the work area, maximised.
    virtual void adopt(QWidget *window) = 0;
};

// A single window that an opener may send to work on something else while it stays open (the
// bed map's Admit and Discharge on an open admission window): the host hands it the opening
// value when it brings the open window to the front.
class ReopensFor
{
public:
    virtual ~ReopensFor() = default;
    virtual void reopenFor(const OpenFor &openFor) = 0;
};

void setWindowHost(WindowHost *host);
WindowHost *windowHost();
// Opens a registered window through the installed host; nullptr without a host.
QWidget *openWindow(const QString &form, const OpenFor &openFor = {});

} // namespace core
