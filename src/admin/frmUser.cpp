#include "frmUser.h"

#include <core/data/master_source.h>
#include <core/entry/entry_helpers.h>
#include <core/entry/grid_helpers.h>
#include <core/entry/save_checks.h>
#include <core/entry/unsaved_typing.h>
#include <core/session/password.h>
#include <core/session/rights.h>
#include <core/session/user_store.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <kit/save.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

using platform::ui::FlexGrid;

namespace admin {

namespace {

// The bound columns of txtFields(0) to txtFields(10), with their labels and longest values.
struct Field
{
    const char16_t *column;
    const char *label;
    int maxLength;
};

// clang-format off
constexpr std::array<Field, 11> fields{{
    {u"Code", "", 10},
    {u"Name", "Name:", 50},
    {u"UserName", "User Name:", 50},
    {u"Add1", "Address:", 50},
    {u"Add2", "", 50},
    {u"Add3", "", 50},
    {u"Add4", "", 50},
    {u"Pin", "Pin:", 6},
    {u"Phone", "Phone:", 20},
    {u"Fax", "Fax:", 20},
    {u"EMail", "E-Mail:", 30},
}};
// clang-format on

constexpr int codeField = 0;
constexpr int nameField = 1;
constexpr int loginField = 2;

// Users are listed without the built-in user, whose code has the numeric value 0.
const db::Condition listedUsers{u"VAL(Code) > 0"};

} // namespace

frmUser::frmUser(QWidget *parent)
    : QWidget(parent)
    , txtFind(ui::named(new QLineEdit, u"txtFind"_s))
    , msgName(ui::named(new FlexGrid, u"msgName"_s))
    , chkFields(ui::named(new QCheckBox, u"chkFields(11)"_s))
    , cmdAdd(ui::commandButton(tr("&Add"), u"cmdAdd"_s))
    , cmdModify(ui::commandButton(tr("&Modify"), u"cmdModify"_s))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s))
    , cmdFirst(ui::commandButton(u"|<"_s, u"cmdFirst"_s))
    , cmdPrevious(ui::commandButton(u"<"_s, u"cmdPrevious"_s))
    , cmdNext(ui::commandButton(u">"_s, u"cmdNext"_s))
    , cmdLast(ui::commandButton(u">|"_s, u"cmdLast"_s))
    , lblStatus(ui::named(new QLabel, u"lblStatus"_s))
    , m_detail(new QWidget)
    , m_master(new clsMaster(this))
    , m_list(new clsMasterMsg(this))
    , m_typeAhead(new TypeAhead(txtFind, msgName, 0, this))
{
    setObjectName(u"frmUser"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    auto form = new QFormLayout(m_detail);
    for (int index = 0; index < int(fields.size()); ++index) {
        auto box = ui::named(new QLineEdit, u"txtFields(%1)"_s.arg(index));
        txtFields[index] = box;
        selectWholeTextOnFocus(box);
        typeInCapitals(box);
        form->addRow(tr(fields[index].label), box);
    }
    txtFields[codeField]->setReadOnly(true);
    form->addRow(tr("Tag:"), chkFields);

    auto navigation = new QHBoxLayout;
    navigation->addWidget(cmdFirst);
    navigation->addWidget(cmdPrevious);
    navigation->addWidget(lblStatus, 1);
    navigation->addWidget(cmdNext);
    navigation->addWidget(cmdLast);

    auto left = new QVBoxLayout;
    left->addWidget(txtFind);
    left->addWidget(msgName, 1);
    auto right = new QVBoxLayout;
    right->addWidget(m_detail);
    right->addLayout(navigation);
    auto columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto buttons = new QHBoxLayout;
    for (QPushButton *pushButton : {cmdAdd, cmdModify, cmdSave, cmdCancel, cmdClose})
        buttons->addWidget(pushButton);
    auto layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    msgName->setFixedWidth(220);

    connect(cmdAdd, &QPushButton::clicked, this, &frmUser::cmdAdd_Click);
    connect(cmdModify, &QPushButton::clicked, this, &frmUser::cmdModify_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmUser::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmUser::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    const auto move = [this](void (MasterSource::*step)()) {
        return [this, step] { ui::guard(u"cmdMove_Click"_s, [&] { (m_master->*step)(); }); };
    };
    connect(cmdFirst, &QPushButton::clicked, this, move(&MasterSource::MoveFirst));
    connect(cmdPrevious, &QPushButton::clicked, this, move(&MasterSource::MovePrevious));
    connect(cmdNext, &QPushButton::clicked, this, move(&MasterSource::MoveNext));
    connect(cmdLast, &QPushButton::clicked, this, move(&MasterSource::MoveLast));
    connect(m_master, &MasterSource::MoveComplete, this, &frmUser::showPosition);
    txtFind->installEventFilter(this);
    msgName->installEventFilter(this);

    ui::guard(u"Form_Load"_s, [this] {
        const auto db = db::connection();
        m_master->InitializeObj(u"User"_s, db, false, listedUsers);
        m_list->InitializeObj(u"User"_s, db, false, listedUsers);
        for (int index = 0; index < int(fields.size()); ++index)
            m_master->bind(txtFields[index], QString::fromUtf16(fields[index].column));
        m_master->bind(chkFields, u"Tag"_s);
        m_list->bind(msgName);
        msgName->setColWidth(1, 0);
        msgName->setColWidth(0, (msgName->width() - 4) * ui::twipsPerPixel - 50);
        showPosition();
    });
    connect(msgName, &QTableWidget::currentCellChanged, this, &frmUser::msgName_RowColChange);
    m_typing = new UnsavedTyping(this);
    setForm(viewMode, false);
    setMAxLength();
}

void frmUser::setForm(int mode, bool editing)
{
    ui::guard(u"setForm"_s, [&] {
        m_mode = mode;
        m_editing = editing;
        m_typing->setEditing(editing);
        cmdAdd->setVisible(!editing);
        cmdModify->setVisible(!editing);
        cmdClose->setVisible(!editing);
        cmdSave->setVisible(editing);
        cmdCancel->setVisible(editing);
        txtFind->setEnabled(!editing);
        msgName->setEnabled(!editing);
        m_detail->setEnabled(editing);
        for (QPushButton *step : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
            step->setEnabled(!editing);
        // Adding and changing users need those rights on the master's own code.
        const QString code = governingFacility(objectName());
        cmdAdd->setEnabled(rights().may(code, Right::Add));
        cmdModify->setEnabled(rights().may(code, Right::Edit));
        const QString suffix = mode == addMode      ? u" -Add"_s
                               : mode == modifyMode ? u" -Edit"_s
                                                    : u" -View"_s;
        setWindowTitle(tr("User ") + suffix);
    });
}

void frmUser::setMAxLength()
{
    ui::guard(u"setMAxLength_Err"_s, [this] {
        for (int index = 0; index < int(fields.size()); ++index)
            txtFields[index]->setMaxLength(fields[index].maxLength);
    });
}

QString frmUser::getNextCode()
{
    QString code;
    ui::guard(u"getNextCode"_s, [&code] { code = expectedUserCode(db::connection()); });
    return code;
}

bool frmUser::chkDuplicateName(const QString &value, UserField field)
{
    bool taken = false;
    ui::guard(u"chkDuplicateName"_s, [&] {
        // A new user has no code yet: the one shown is only the expected one.
        const QString own = m_mode == addMode ? QString() : txtFields[codeField]->text();
        taken = userValueTaken(db::connection(), field, value, own);
    });
    return taken;
}

bool frmUser::blnSave()
{
    SaveChecks checks;
    const bool checked = ui::guard(u"blnSave"_s, [&] {
        const QString name = txtFields[nameField]->text();
        const QString login = txtFields[loginField]->text();
        if (txtFields[codeField]->text().isEmpty())
            checks.fail(tr("Code cannot be blank"), txtFields[codeField]);
        if (name.isEmpty())
            checks.fail(tr("Name cannot be blank"), txtFields[nameField]);
        if (login.isEmpty())
            checks.fail(tr("User Name cannot be blank"), txtFields[loginField]);
        if (chkDuplicateName(name, UserField::Name))
            checks.fail(tr("This Name already exists"), txtFields[nameField]);
        if (chkDuplicateName(login, UserField::UserName))
            checks.fail(tr("This User Name already exists"), txtFields[loginField]);
    });
    return checked && checks.report();
}

void frmUser::cmdAdd_Click()
{
    ui::guard(u"cmdAdd_Click"_s, [this] {
        if (!cmdAdd->isEnabled())
            return;
        m_rememberedName = msgName->Rows() > 0 ? msgName->TextMatrix(msgName->Row(), 0) : QString();
        m_master->AddNew();
        txtFields[codeField]->setText(getNextCode()); // drawn again when saved
        for (int index = nameField; index < int(fields.size()); ++index)
            txtFields[index]->clear();
        chkFields->setChecked(false);
        lblStatus->setText(tr("Add record"));
        setForm(addMode, true);
        txtFields[nameField]->setFocus();
    });
}

void frmUser::cmdModify_Click()
{
    if (msgName->Rows() == 0 || !cmdModify->isEnabled())
        return;
    m_rememberedName = msgName->TextMatrix(msgName->Row(), 0);
    setForm(modifyMode, true);
    txtFields[nameField]->setFocus();
}

void frmUser::cmdSave_Click()
{
    if (!blnSave())
        return;
    const QString name = txtFields[nameField]->text();
    const auto write = [this] {
        if (m_mode == addMode) {
            // A new user's password is the login name, stored hashed with the row itself.
            const QString stored = hashPassword(txtFields[loginField]->text());
            if (stored.isEmpty())
                throw core::PasswordError(tr("The password of the new user cannot be stored."));
            m_master->setValue(u"UserPassword"_s, stored);
        }
        m_master->Update();
        m_list->Requery();
    };
    // A name or login name taken at another workstation since the check is told as such.
    const auto takenMeanwhile = [this](const platform::Error &error) {
        const auto *refused = dynamic_cast<const db::Error *>(&error);
        return refused && refused->isUniqueViolation() && !blnSave();
    };
    if (!kit::saveWith({}, write, takenMeanwhile))
        return;
    setForm(viewMode, false);
    selectName(name);
    txtFind->setFocus();
}

void frmUser::cmdCancel_Click()
{
    ui::guard(u"cmdCancel_Click"_s, [this] {
        m_master->Cancel();
        setForm(viewMode, false);
        selectName(m_rememberedName);
        showPosition();
        txtFind->setFocus();
    });
}

void frmUser::selectName(const QString &name)
{
    searchDescription(name, msgName, 0);
    msgName_RowColChange();
}

void frmUser::msgName_RowColChange()
{
    const int row = msgName->Row();
    if (msgName->Rows() == 0 || row < 0)
        return;
    ui::guard(u"msgName_RowColChange"_s, [&] {
        m_master->FindName(msgName->TextMatrix(row, 1));
        msgRowColChange(msgName);
    });
}

void frmUser::showPosition()
{
    lblStatus->setText(tr("Record: ") + QString::number(m_master->AbsolutePosition()));
}

bool frmUser::txtFind_KeyPress(int key, int typed)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return true;
    return m_typeAhead->findBoxKey(key, typed);
}

bool frmUser::eventFilter(QObject *watched, QEvent *event)
{
    const auto findKey = [this](int key, int typed) { return txtFind_KeyPress(key, typed); };
    return m_typeAhead->filterEvent(watched, event, findKey)
           || QWidget::eventFilter(watched, event);
}

void frmUser::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_editing)
            cmdCancel_Click();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace admin
