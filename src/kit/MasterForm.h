#pragma once

#include "master_options.h"
#include "window_modes.h"

#include <kit/entry/save_checks.h>
#include <platform/db/condition.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QFormLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlDatabase;
class QVBoxLayout;

namespace core {
enum class Right;
}

namespace kit {
class MasterSource;
class TypeAhead;
class UnsavedTyping;
} // namespace kit

namespace platform::ui {
class FlexGrid;
}

namespace kit {

// A value that no other row of the table may bear, whatever the case of its letters.
struct UniqueNameRule
{
    QString message;            // the line blnSave shows
    QString procedure;          // the name a failing lookup is reported under
    bool evenWhenBlank = false; // the lookup runs also for a blank value
};

// One control of a master window's detail frame, bound to a column of the table: the text box
// txtFields(index) (Text, Number; of several lines for Memo) or the check box chkFields(index)
// (Check); both arrays share one numbering.
struct MasterField
{
    enum class Kind { Text, Number, Check, Memo };
    // What Add puts in the control.
    enum class OnAdd { Clear, Tick, Keep };

    int index = 0;
    QString column;
    Kind kind = Kind::Text;
    QString caption;               // the label
    bool hidden = false;           // present and bound, never seen
    int maxLength = 0;             // at most this many characters; 0: no limit
    QString before;                // a word before the box ("Dr.")
    QString after;                 // a word after the box ("Rs.", "%")
    QString labelName;             // the label's control name, when the window gives it one
    bool visible = true;           // an edition switch may hide a captioned field
    bool upperCase = true;         // typed letters turn to capitals
    bool numeric = false;          // only digits, "." and Backspace can be typed
    std::optional<double> maximum; // numeric: a key that would make the number larger is refused
    bool readOnly = false;         // shown, filled by the window, never typed over nor cut
    QString refused;               // characters that cannot be typed
    OnAdd onAdd = OnAdd::Clear;
    QString requiredMessage;      // blnSave: the box may not be blank (no character at all)
    bool requiredTrimmed = false; // ... nor hold blanks alone
    QString nonZeroMessage;       // blnSave: the box's number may not be zero
    // blnSave, after the blank and zero rules of every box: no other row bears the box's text.
    std::optional<UniqueNameRule> unique;
};

MasterField textField(int index, const QString &column, const QString &caption, int maxLength);
MasterField numberField(int index, const QString &column, const QString &caption, int maxLength);
MasterField checkField(int index, const QString &column, const QString &caption);
MasterField hiddenText(int index, const QString &column, int maxLength = 0);
MasterField hiddenCheck(int index, const QString &column);
MasterField memoField(int index, const QString &column, const QString &caption, int maxLength);

// What makes one master window of the common design.
struct MasterDescription
{
    QString table;
    QString caption; // the caption word with its blank ("Doctor ")
    // The facility code whose rights govern the window (core::governingFacility of its name);
    // empty: every user views, adds and modifies.
    QString facility;
    // In Tab order; txtFields(0) is Code and txtFields(1) Name. Columns named Tag, UserCode and
    // UserName are unticked, and stamped with the logged-in user, by Add, unless the user types
    // them (a box that is neither hidden nor read-only).
    QList<MasterField> fields;
    // Checked right after the name's blank rule (a name rule of a field comes after every blank
    // and zero rule instead).
    std::optional<UniqueNameRule> uniqueName;
    // The rows the window lists and shows (u"VAL(Code) > 0"); blank: every row. The name rules
    // look at every row of the table all the same.
    platform::db::Condition condition;
    // What the window offers at most; rights may take Add, Modify and Delete away.
    bool offersAdd = true;
    bool offersModify = true;
    bool offersDelete = false;
    bool bindsDetail = true; // the detail boxes are bound to the detail source
    // A command the rights take away is hidden; false: it stays in sight, disabled.
    bool hidesRefusedCommands = true;
    // First, Previous, Next and Last under the detail, which move the detail alone, and the
    // status lblStatus ("Record: " and the detail's position, "Add record" while adding).
    bool navigationBar = false;
    bool navigationBarTellsAdding = true; // "Add record" while adding
    // Add puts the logged-in user into the hidden UserCode and UserName; otherwise it empties them.
    bool stampsUser = true;
    // After the window's first Add the window-level Up and Down keys do nothing; those of the
    // find box still move the list.
    bool arrowsStopAfterAdd = false;
    // What blnSave says of an empty name; empty: "Name cannot be blank".
    QString blankNameMessage;
    // Options choosing one of the row's yes/no columns (hidden check fields of the description).
    std::optional<MasterOptions> options;
};

// The master window of the common design: a name list with a type-ahead find box beside the
// bound detail of the current row, view, modify and add modes, and Save checked by blnSave.
// A master supplies its description and its own rules, and its constructor ends with Form_Load.
class MasterForm : public QWidget, public WindowModes
{
    Q_OBJECT

public:
    enum Mode { View = 1, Modify = 2, Add = 3 };

    ~MasterForm() override;

    // "view", "add" and "modify", by the window's own commands.
    QStringList modeNames() const override;
    bool enterMode(const QString &name) override;

    int mode() const { return m_mode; }
    void setForm(int mode, bool editing);
    // The next free code of the table as this window expects it; the saved row gets the code
    // drawn when it is written.
    QString getNextCode() const;
    bool blnSave();

    // The control name of a member of a control array: "txtFields(1)".
    static QString arrayName(const QString &array, int index);

protected:
    // The failed rules of blnSave: their messages, one a line, and the first failing control.
    using Findings = kit::SaveChecks;

    MasterForm(const MasterDescription &description, QWidget *parent);

    // Opens the data sources, takes the rights, binds the controls and enters view mode on the
    // first name. Called last by the master's constructor, so that the hooks are its own.
    void Form_Load();
    // Every rights question of the window.
    bool allowed(core::Right right) const;

    // Hooks for a master's differences from the design.
    virtual void openSources(const QSqlDatabase &cn);
    virtual void startNewRow();
    virtual void writeRow();
    virtual void cancelRow();
    virtual void deleteRow(const QString &code);
    virtual void newRow() {}      // Add filled in the common values
    virtual void rowShown() {}    // the detail stands on another row
    virtual void beforeWrite() {} // Save passed blnSave, the row is written next
    virtual void editEnded(bool saved) { Q_UNUSED(saved) } // a Save or a Cancel ended an edit
    // The control Add and Modify put the focus in: the name box unless a master says otherwise.
    virtual QWidget *entryStart() const;
    virtual void checkOwnRules(Findings &) {} // rules after those of the description
    // Whether a row other than the one coded ownCode (none when empty) bears the value in the
    // field's column; by default any row of the table, letter case ignored.
    virtual bool isTaken(const MasterField &field, const QString &value, const QString &ownCode);

    void setSources(kit::MasterSource *detail, kit::MasterSource *list);
    kit::MasterSource *primary() const { return m_primary; }
    QLineEdit *txtField(int index) const { return m_txtFields.value(index); }
    QPlainTextEdit *memoBox(int index) const { return m_memoFields.value(index); }
    QCheckBox *chkField(int index) const { return m_chkFields.value(index); }
    // The text of the text or memo box txtFields(index).
    QString fieldText(int index) const;
    // Adds a part of the window under the detail frame, above the buttons.
    void addBelowDetail(QWidget *part, int stretch = 0);
    QFormLayout *detailLayout() const { return m_detailLayout; }
    // The code of the list's current row, empty when the list has none.
    QString listCode() const;
    QString listText() const;
    void moveListTo(const QString &text);
    // Makes the list's row of the code current (the detail follows); false when none has it.
    bool moveListToCode(const QString &code);
    QFrame *nameFrame() const { return fraName; }
    QFrame *detailFrame() const { return fraDetail; }
    kit::OptionChoice *optionChoice() const { return m_options; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    bool m_blnView = false;
    bool m_blnAdd = false;
    bool m_blnModify = false;
    bool m_blnDelete = false;
    bool m_blnAdding = false; // set by Add, never cleared

private:
    void buildField(const MasterField &field);
    void fillForAdd(const MasterField &field);
    void checkName(Findings &findings);
    void showRow();
    void writeOptions();
    void checkUnique(const MasterField &field, const UniqueNameRule &rule, Findings &findings);
    QWidget *navigationBar();
    void showPosition();
    void applyRights(bool editing);
    void sizeNameColumn();
    void watchKeys();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdSave_Click();
    void showChangedRow();
    void cmdCancel_Click();
    void cmdClose_Click();
    void msgName_RowColChange();
    bool txtFind_KeyPress(int keyAscii);
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool inFindBox);

    const MasterDescription m_description;
    QFrame *fraName;
    QLineEdit *txtFind;
    platform::ui::FlexGrid *msgName;
    QFrame *fraDetail;
    QFormLayout *m_detailLayout;
    QVBoxLayout *m_detailSide = nullptr;
    int m_partsBelowDetail = 0;
    QPushButton *cmdAdd;
    QPushButton *cmdModify;
    QPushButton *cmdDelete;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
    QLabel *lblStatus = nullptr;
    QList<QPushButton *> m_steps; // the navigation bar's moves
    kit::TypeAhead *m_typeAhead;
    kit::UnsavedTyping *m_typing = nullptr;
    QMap<int, QLineEdit *> m_txtFields;
    QMap<int, QCheckBox *> m_chkFields;
    QMap<int, QPlainTextEdit *> m_memoFields;
    kit::MasterSource *m_primary = nullptr;
    kit::MasterSource *m_list = nullptr;
    kit::OptionChoice *m_options = nullptr;
    QPushButton *m_escapeButton = nullptr;
    int m_mode = 0;
    QString m_remembered;
};

} // namespace kit
