#include "DocumentWindow.h"

#include "data_combo.h"
#include "date_box.h"
#include "save.h"

#include <core/data/list_store.h>
#include <core/data/lookups.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>

#include <kit/document/field_values.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/tab_order.h>
#include <kit/entry/unsaved_typing.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

constexpr int shortField = 12; // characters; a box this short is as wide as its text

// A short box is made as wide as the characters it takes, and no wider.
void sizeShortBox(QWidget *control, int characters)
{
    const int digit = control->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    control->setFixedWidth(digit * (characters + 2) + 12);
}

int rightIndex(core::Right right)
{
    return int(right);
}

// Focus that moves because another window became active, or a list popped up, is no leaving.
bool leavesOrEnters(const QEvent *event)
{
    const auto reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

HeaderField textField(const QString &name, const QString &caption, int maxLength)
{
    HeaderField field;
    field.name = name;
    field.caption = caption;
    field.rules.maxLength = maxLength;
    return field;
}

HeaderField dateField(const QString &name, const QString &caption)
{
    HeaderField field;
    field.name = name;
    field.kind = HeaderField::Kind::Date;
    field.caption = caption;
    field.onClear = HeaderField::OnClear::Keep;
    return field;
}

QList<HeaderField> amountFields(std::span<const AmountBox> boxes)
{
    QList<HeaderField> fields;
    for (const AmountBox &box : boxes) {
        HeaderField field =
            textField(QString::fromUtf16(box.name), QString::fromUtf16(box.caption), 0);
        field.after = QString::fromUtf16(box.sign);
        field.rules.readOnly = true;
        field.rules.selectsOnFocus = false;
        fields << field;
    }
    return fields;
}

Command command(const QString &name, const QString &caption, QStyle::StandardPixmap icon)
{
    Command made;
    made.name = name;
    made.caption = caption;
    made.icon = icon;
    return made;
}

QList<Command> browsingCommands()
{
    return {command(u"cmdFirst"_s, u"|<"_s),
            command(u"cmdPrevious"_s, u"<"_s),
            command(u"cmdNext"_s, u">"_s),
            command(u"cmdLast"_s, u">|"_s)};
}

Command modifyCommand(const QString &name)
{
    Command modify = command(name, u"&Modify"_s, QStyle::SP_FileDialogDetailedView);
    modify.atRight = true;
    return modify;
}

Command sharedCommand(const QString &name)
{
    static const QHash<QString, std::pair<QString, QStyle::StandardPixmap>> shared{
        {u"cmdSave"_s, {u"&Save"_s, QStyle::SP_DialogSaveButton}},
        {u"cmdPrint"_s, {u"&Print"_s, QStyle::SP_FileDialogContentsView}},
        {u"cmdCancel"_s, {u"&Cancel"_s, QStyle::SP_DialogCancelButton}},
        {u"cmdClose"_s, {u"&Close"_s, QStyle::SP_DialogCloseButton}},
    };
    Q_ASSERT(shared.contains(name));
    const auto found = shared.value(name);
    return command(name, found.first, found.second);
}

Command closeBesideCancel()
{
    Command close = sharedCommand(u"cmdClose"_s);
    close.caption = u"C&lose"_s;
    return close;
}

QList<ModeRow> numberedEntryModes(const QString &numberFrame,
                                  const QStringList &entry,
                                  const QStringList &closedInView)
{
    using State = ModeStep::State;
    const QStringList browsing{u"cmdFirst"_s, u"cmdPrevious"_s, u"cmdNext"_s, u"cmdLast"_s};
    const QList<ModeStep> entering =
        modeSteps(State::Disabled, {numberFrame}) + modeSteps(State::Enabled, entry)
        + modeSteps(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s})
        + modeSteps(State::Hidden, QStringList{u"cmdClose"_s, u"cmdModify"_s} + browsing);
    return {
        {DocumentWindow::View,
         ModeRow::Right::Always,
         modeSteps(State::Enabled, {numberFrame}) + modeSteps(State::Disabled, closedInView)
             + modeSteps(State::Hidden, {u"cmdSave"_s, u"cmdCancel"_s, u"cmdModify"_s})
             + modeSteps(State::Shown, QStringList{u"cmdClose"_s} + browsing),
         u"cmdClose"_s,
         {}},
        {DocumentWindow::NewEntry, ModeRow::Right::Always, entering, u"cmdCancel"_s, {}},
        {DocumentWindow::Modify, ModeRow::Right::Always, entering, u"cmdCancel"_s, {}},
    };
}

void describeNumberedDocument(DocumentDescription &description,
                              const QString &numberFrame,
                              const QStringList &entry,
                              const QStringList &closedInView,
                              const QString &numberBox)
{
    description.modes = numberedEntryModes(numberFrame, entry, closedInView);
    description.leaveUnchecked = {u"cmdCancel"_s, u"cmdClose"_s};
    description.commands = browsingCommands()
                           + QList<Command>{modifyCommand(),
                                            sharedCommand(u"cmdSave"_s),
                                            sharedCommand(u"cmdCancel"_s),
                                            sharedCommand(u"cmdClose"_s)};
    description.namedModes = {{u"view"_s, DocumentWindow::View},
                              {u"new entry"_s, DocumentWindow::NewEntry}};
    description.numberBox = numberBox;
}

QList<ModeStep> modeSteps(ModeStep::State state, const QStringList &controls)
{
    QList<ModeStep> steps;
    for (const QString &control : controls)
        steps.append({control, state});
    return steps;
}

HeaderField hiddenField(const QString &name)
{
    HeaderField field;
    field.name = name;
    field.kind = HeaderField::Kind::Hidden;
    field.rules.selectsOnFocus = false;
    return field;
}

HeaderField listField(const QString &name, const QString &caption)
{
    HeaderField field;
    field.name = name;
    field.kind = HeaderField::Kind::List;
    field.caption = caption;
    return field;
}

DocumentWindow::DocumentWindow(const DocumentDescription &description, QWidget *parent)
    : QWidget(parent)
    , m_description(description)
{
    for (const auto &frame : m_description.frames)
        buildFrame(frame);
    buildCommands();
    // A name box in capitals choosing a master row; its code in the hidden code box.
    for (const PickedField &pick : m_description.picks) {
        auto *nameBox = findChild<QLineEdit *>(pick.nameField);
        auto *codeBox = findChild<QLineEdit *>(pick.codeField);
        nameBox->setMaxLength(pick.maxLength);
        typeInCapitals(nameBox);
        selectWholeTextOnFocus(nameBox);
        codeBox->hide();
        auto *list = MasterPicker::makeList(this, pick.list);
        list->setStyleSheet(u"QTableWidget { font: bold 9pt \"Arial\"; color: palette(base);"
                            " background: blue; } QTableWidget::item:selected { color: blue;"
                            " background: palette(base); }"_s);
        auto *picker = new MasterPicker(nameBox, list, pick.options);
        picker->writeCodeTo(codeBox);
        m_picks << picker;
    }
    if (!m_description.numberBox.isEmpty())
        m_numberBox = findChild<QLineEdit *>(m_description.numberBox);
    m_browse = m_description.browse;
}

void DocumentWindow::buildCommands()
{
    if (m_description.commands.isEmpty())
        return;
    m_commandBar = new QHBoxLayout;
    bool right = false;
    for (const Command &entry : m_description.commands) {
        auto *made = entry.icon == QStyle::SP_CustomBase
                         ? ui::commandButton(entry.caption, entry.name)
                         : ui::commandButton(entry.caption, entry.name, entry.icon);
        made->setParent(this);
        if (entry.atRight && !right) {
            m_commandBar->addStretch();
            right = true;
        }
        m_commandBar->addWidget(made);
        m_commands.insert(entry.name, made);
    }
    if (!right)
        m_commandBar->addStretch();
    for (const char16_t *name : {u"cmdFirst", u"cmdPrevious", u"cmdNext", u"cmdLast"}) {
        if (QPushButton *browseButton = m_commands.value(QString::fromUtf16(name))) {
            const QString which = QString::fromUtf16(name);
            connect(browseButton, &QPushButton::clicked, this, [this, which] { browse(which); });
        }
    }
}

void DocumentWindow::placeArrowsAfter(const QString &field, const QList<QPushButton *> &arrows)
{
    auto *row = qobject_cast<QHBoxLayout *>(fieldRow(field)->layout());
    int at = row->indexOf(findChild<QWidget *>(field)) + 1;
    for (QPushButton *arrow : arrows) {
        row->insertWidget(at++, arrow);
        arrow->setFixedWidth(arrow->fontMetrics().horizontalAdvance(u"MM"_s) + 12);
    }
}

void DocumentWindow::gatherBrowsing(QWidget *frame)
{
    auto *browsing = new QHBoxLayout(frame);
    browsing->setContentsMargins(0, 0, 0, 0);
    for (const char16_t *name : {u"cmdFirst", u"cmdPrevious", u"cmdNext", u"cmdLast"}) {
        QPushButton *command = commandButton(QString::fromUtf16(name));
        m_commandBar->removeWidget(command);
        browsing->addWidget(command);
    }
    m_commandBar->insertWidget(0, frame);
}

bool DocumentWindow::commandAllowed(const QString &name) const
{
    for (const Command &entry : m_description.commands) {
        if (entry.name != name)
            continue;
        if (entry.right && !right(*entry.right))
            return false;
        return !entry.otherRight || m_otherRights[int(*entry.otherRight)];
    }
    return true;
}

void DocumentWindow::onCommand(const QString &name, const std::function<void()> &handler)
{
    connect(commandButton(name), &QPushButton::clicked, this, handler);
}

void DocumentWindow::hideRefusedCommands()
{
    for (const Command &entry : m_description.commands) {
        if (!commandAllowed(entry.name))
            m_commands.value(entry.name)->hide();
    }
}

void DocumentWindow::clearFields()
{
    using Kind = HeaderField::Kind;
    using OnClear = HeaderField::OnClear;
    for (const auto &frame : m_description.frames) {
        for (const auto &field : frame.fields) {
            auto *control = findChild<QWidget *>(field.name);
            if (!control || field.onClear == OnClear::Keep)
                continue;
            if (auto *data = qobject_cast<DataCombo *>(control)) {
                data->setBoundText(QString());
            } else if (auto *list = qobject_cast<QComboBox *>(control)) {
                if (field.onClear == OnClear::FirstEntry)
                    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
                else if (list->isEditable())
                    list->setEditText(QString());
                else
                    list->setCurrentIndex(-1);
            } else if (auto *date = qobject_cast<QDateEdit *>(control)) {
                if (field.onClear == OnClear::Now)
                    date->setDate(core::globals().gdtmToday);
            } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
                if (field.kind == Kind::Time && field.onClear == OnClear::Now)
                    box->setText(clock::now().time().toString(u"HH:mm"_s));
                else if (field.onClear == OnClear::Text)
                    box->setText(field.clearText);
                else
                    box->clear();
            } else if (field.kind == Kind::Option) {
                setFieldValue(control, field.onClear == OnClear::FirstEntry);
            }
        }
    }
}

void DocumentWindow::fillPicks()
{
    for (MasterPicker *pick : std::as_const(m_picks))
        pick->fill(platform::db::connection());
}

void DocumentWindow::fillLists()
{
    ui::guard(u"Form_Load"_s, [this] {
        const auto cn = db::connection();
        for (const ListSource &source : m_description.lists) {
            auto *data = findChild<DataCombo *>(source.field);
            if (data && source.rows) {
                data->setRows(source.rows(cn));
                continue;
            }
            auto *list = findChild<QComboBox *>(source.field);
            if (!list)
                continue;
            list->clear();
            if (source.fixed)
                source.fixed(list);
            else if (source.entries)
                list->addItems(source.entries(cn));
            if (list->isEditable())
                list->setCurrentIndex(-1);
        }
    });
}

void DocumentWindow::showCodeNames()
{
    ui::guard(u"showCodeNames"_s, [this] {
        const auto cn = db::connection();
        for (const CodeNameField &named : m_description.codeNames) {
            auto *code = findChild<QWidget *>(named.codeField);
            auto *name = findChild<QWidget *>(named.nameField);
            if (!code || !name)
                continue;
            // A picked name box clears its code box when its text changes: the code is put back.
            const QVariant held = fieldValue(code);
            setFieldValue(name, core::nameOfCode(cn, named.table, held.toString()));
            setFieldValue(code, held);
        }
    });
}

void DocumentWindow::takeKnownName(const QString &nameField)
{
    for (const CodeNameField &named : m_description.codeNames) {
        auto *list = findChild<QComboBox *>(named.nameField);
        auto *code = findChild<QLineEdit *>(named.codeField);
        if (named.nameField != nameField || !list || !code)
            continue;
        code->clear();
        if (!takeKnownEntry(list, true) || !named.codeOfName)
            return;
        ui::guard(u"takeKnownName"_s,
                  [&] { code->setText(named.codeOfName(db::connection(), list->currentText())); });
        return;
    }
}

QGridLayout *DocumentWindow::frameGrid()
{
    auto *grid = new QGridLayout;
    for (const FramePlace &place : m_description.grid)
        grid->addWidget(frame(place.frame), place.row, place.column, place.rows, place.columns);
    if (m_description.stretchRow >= 0)
        grid->setRowStretch(m_description.stretchRow, 1);
    return grid;
}

void DocumentWindow::setBrowse(const DocumentBrowse &browse)
{
    m_browse = browse;
}

QString DocumentWindow::browseYear() const
{
    if (m_loaded && !m_loaded->year.trimmed().isEmpty())
        return m_loaded->year.trimmed();
    return core::globals().gstrCurrentYear;
}

void DocumentWindow::browse(const QString &which)
{
    if (!m_browse.first || !mayLeaveEntry())
        return;
    const QString year = m_browse.year ? m_browse.year() : browseYear();
    const QString typed = m_numberBox ? m_numberBox->text().trimmed() : QString();
    const double from = core::Val(typed);
    const bool previous = which == u"cmdPrevious";
    if (m_browse.stepsNeedANumber && ((previous && from <= 1) || (which == u"cmdNext" && from < 1)))
        return;
    if (previous && m_browse.previousNeedsANumber && from <= 1)
        return;
    // From the first document Previous stays where it is, unless the window shows it anew.
    if (previous && !typed.isEmpty() && from <= 1 && !m_browse.previousBeforeFirstShowsFirst)
        return;
    QString number;
    const bool looked = ui::guard(u"browse"_s, [&] {
        if (which == u"cmdFirst")
            number = m_browse.first(year);
        else if (which == u"cmdLast")
            number = m_browse.last(year);
        else if (which == u"cmdNext")
            number = m_browse.next(year, from);
        else if (typed.isEmpty())
            number =
                m_browse.previousFromNothingIsLast ? m_browse.last(year) : m_browse.first(year);
        else
            number = m_browse.previous(year, from);
        if (previous && number.trimmed().isEmpty() && m_browse.previousBeforeFirstShowsFirst)
            number = m_browse.first(year);
    });
    if (looked)
        browseTo(number, year);
}

void DocumentWindow::proposeNumber(const QString &number)
{
    m_proposed = number;
    if (m_numberBox)
        m_numberBox->setText(number);
}

bool DocumentWindow::numberTyped() const
{
    return m_numberBox && m_numberBox->text() != m_proposed;
}

void DocumentWindow::showDrawnNumber(const QString &drawn, const QString &message)
{
    const QString shown = m_numberBox ? m_numberBox->text() : m_proposed;
    if (m_numberBox)
        m_numberBox->setText(drawn);
    if (!message.isEmpty() && drawn != shown)
        ui::messages().information(message.arg(drawn));
}

SaveChecks DocumentWindow::saveChecks() const
{
    return SaveChecks(m_description.checkFocus == CheckFocus::Last ? SaveChecks::Focus::Last
                                                                   : SaveChecks::Focus::First,
                      m_description.blankLineBetweenChecks,
                      m_description.checksJoined);
}

SaveChecks DocumentWindow::requiredChecks() const
{
    return requiredChecks(saveChecks());
}

SaveChecks DocumentWindow::requiredChecks(SaveChecks checks) const
{
    for (const RequiredField &required : m_description.required) {
        auto *field = findChild<QWidget *>(required.field);
        if (!field || (required.when && !required.when()))
            continue;
        const auto *list = qobject_cast<const QComboBox *>(field);
        const QString text = fieldValue(field).toString();
        const bool blank = list && !list->isEditable() && !qobject_cast<const DataCombo *>(field)
                               ? list->currentIndex() < 0
                               : (required.blanksAreText ? text : text.trimmed()).isEmpty();
        if (blank)
            checks.fail(required.message,
                        required.focus.isEmpty() ? field : findChild<QWidget *>(required.focus));
    }
    return checks;
}

bool DocumentWindow::timeGiven(const QString &field, const QString &message) const
{
    auto *box = findChild<QLineEdit *>(field);
    if (!box || QTime::fromString(box->text(), u"HH:mm"_s).isValid())
        return true;
    ui::messages().notify(message);
    box->setFocus();
    return false;
}

bool DocumentWindow::mayDo(core::Right right, const QString &refusal) const
{
    bool held = false;
    ui::guard(u"mayDo"_s, [&] { held = core::rights().may(m_description.facility, right); });
    if (!held)
        ui::messages().information(refusal.isEmpty() ? tr("You have no right to save here.")
                                                     : refusal);
    return held;
}

bool DocumentWindow::mayDo(core::OtherRight right, const QString &refusal) const
{
    bool held = false;
    ui::guard(u"mayDo"_s, [&] { held = core::rights().may(right); });
    if (!held)
        ui::messages().information(refusal);
    return held;
}

QStringList DocumentWindow::modeNames() const
{
    QStringList names;
    for (const NamedMode &named : m_description.namedModes)
        names << named.name;
    return names;
}

bool DocumentWindow::enterMode(const QString &name)
{
    for (const NamedMode &named : m_description.namedModes) {
        if (named.name == name)
            return enterDocumentMode(named.mode);
    }
    return false;
}

bool DocumentWindow::enterDocumentMode(int mode)
{
    readRights();
    if (mode != View && !modeRight(mode))
        return false;
    setFormMode(mode);
    return m_mode == mode;
}

DocumentWindow::~DocumentWindow() = default;

QWidget *DocumentWindow::makeControl(const HeaderField &field)
{
    switch (field.kind) {
    case HeaderField::Kind::DataList:
        return new DataCombo;
    case HeaderField::Kind::List:
    case HeaderField::Kind::EditableList: {
        auto *box = new QComboBox;
        if (field.kind == HeaderField::Kind::EditableList) {
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr); // the window matches the list itself when it is left
            applyBoxRules(box->lineEdit(), field.rules);
        }
        return box;
    }
    case HeaderField::Kind::Date: {
        auto *date = new DateBox;
        date->setCalendarPopup(true);
        return date;
    }
    case HeaderField::Kind::Option:
        return new QRadioButton(field.caption);
    case HeaderField::Kind::Time: {
        auto *time = new QLineEdit;
        time->setInputMask(u"99:99;_"_s);
        kit::selectWholeTextOnFocus(time);
        return time;
    }
    case HeaderField::Kind::Text:
    case HeaderField::Kind::Hidden:
        break;
    }
    auto *box = new QLineEdit;
    applyBoxRules(box, field.rules);
    return box;
}

void DocumentWindow::buildFrame(const HeaderFrame &frame)
{
    auto *box = ui::named(new QFrame(this), frame.name);
    box->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QFormLayout(box);
    m_frames.insert(frame.name, box);
    QHBoxLayout *row = nullptr;
    bool rowStretches = false;
    // A row of short controls keeps them at the left.
    const auto endRow = [&] {
        if (row && !rowStretches)
            row->addStretch();
    };
    for (const auto &field : frame.fields) {
        QWidget *control = ui::named(makeControl(field), field.name);
        if (field.kind == HeaderField::Kind::Hidden) {
            control->setParent(box);
            control->hide();
            continue;
        }
        // An option carries its caption itself.
        const QString caption = field.kind == HeaderField::Kind::Option ? QString() : field.caption;
        if (!field.sameRow || !row) {
            endRow();
            auto *rowWidget = new QWidget;
            row = new QHBoxLayout(rowWidget);
            row->setContentsMargins(0, 0, 0, 0);
            rowStretches = false;
            auto *label = new QLabel(caption);
            if (!field.labelName.isEmpty())
                label->setObjectName(field.labelName);
            layout->addRow(label, rowWidget);
        } else if (!caption.isEmpty()) {
            auto *label = new QLabel(caption);
            if (!field.labelName.isEmpty())
                label->setObjectName(field.labelName);
            row->addWidget(label);
        }
        const int characters = field.kind == HeaderField::Kind::Time ? 5 : field.rules.maxLength;
        const bool isShort =
            (field.kind == HeaderField::Kind::Text || field.kind == HeaderField::Kind::Time)
            && characters > 0 && characters <= shortField;
        if (isShort)
            sizeShortBox(control, characters);
        const bool stretches = !isShort && field.kind != HeaderField::Kind::List
                               && field.kind != HeaderField::Kind::Option;
        rowStretches = rowStretches || stretches;
        row->addWidget(control, stretches ? 1 : 0);
        if (!field.after.isEmpty())
            row->addWidget(new QLabel(field.after));
        m_rows.insert(field.name, row->parentWidget());
    }
    endRow();
}

QFormLayout *DocumentWindow::frameLayout(const QString &name) const
{
    const QFrame *box = frame(name);
    return box ? qobject_cast<QFormLayout *>(box->layout()) : nullptr;
}

QPushButton *DocumentWindow::button(const QString &caption, const QString &name)
{
    return ui::commandButton(caption, name);
}

void DocumentWindow::readRights()
{
    const bool read = ui::guard(u"readRights"_s, [this] {
        const core::FacilityRights held = core::rights().facility(m_description.facility);
        m_rights[rightIndex(core::Right::View)] = held.ViewR;
        m_rights[rightIndex(core::Right::Add)] = held.AddR;
        m_rights[rightIndex(core::Right::Edit)] = held.EditR;
        m_rights[rightIndex(core::Right::Delete)] = held.DeleteR;
    });
    const bool readOther = read && ui::guard(u"readRights"_s, [this] {
                               const core::OtherRights held = core::rights().other();
                               for (const auto right : {core::OtherRight::Discharge,
                                                        core::OtherRight::DischargeTicket,
                                                        core::OtherRight::ViewFinalBill,
                                                        core::OtherRight::PrintFinalBill,
                                                        core::OtherRight::ViewRoomCharge,
                                                        core::OtherRight::ModifyRoomCharge})
                                   m_otherRights[int(right)] = held.has(right);
                           });
    if (!read)
        std::fill(std::begin(m_rights), std::end(m_rights), false);
    if (!readOther)
        std::fill(std::begin(m_otherRights), std::end(m_otherRights), false);
}

bool DocumentWindow::right(core::Right right) const
{
    return m_rights[rightIndex(right)];
}

bool DocumentWindow::modeRight(int mode) const
{
    switch (mode) {
    case View:
        return right(core::Right::Edit) && isLoaded();
    case Modify:
        return right(core::Right::Edit);
    case NewEntry:
        return right(core::Right::Add);
    default:
        return false;
    }
}

void DocumentWindow::takeStep(const ModeStep &step)
{
    auto *target = findChild<QWidget *>(step.control);
    if (!target)
        return;
    switch (step.state) {
    case ModeStep::State::Shown:
        target->setVisible(true);
        break;
    case ModeStep::State::Hidden:
        target->setVisible(false);
        break;
    case ModeStep::State::Enabled:
        target->setEnabled(true);
        break;
    case ModeStep::State::Disabled:
        target->setEnabled(false);
        break;
    }
}

void DocumentWindow::takeRow(const ModeRow &row, bool held)
{
    if ((row.right == ModeRow::Right::Held && !held)
        || (row.right == ModeRow::Right::NotHeld && held))
        return;
    for (const auto &step : row.steps)
        takeStep(step);
    if (!row.escapeButton.isEmpty())
        m_escapeButton = findChild<QPushButton *>(row.escapeButton);
    if (!row.enterButton.isEmpty())
        m_enterButton = findChild<QPushButton *>(row.enterButton);
}

bool DocumentWindow::conditionsHold(const QStringList &when) const
{
    for (const QString &name : when) {
        const bool negated = name.startsWith(u'!');
        if (condition(negated ? name.mid(1) : name) == negated)
            return false;
    }
    return true;
}

void DocumentWindow::setCondition(const QString &name, bool holds)
{
    if (holds)
        m_conditions.insert(name);
    else
        m_conditions.remove(name);
}

void DocumentWindow::setFormMode(int mode)
{
    // A control that had the focus and is disabled or hidden by the mode: the focus stays in
    // the window, on the control itself when the mode gives it back, else on the next one.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused && !isAncestorOf(focused))
        focused = nullptr;
    ui::guard(u"setFormMode"_s, [&] {
        const bool held = modeRight(mode);
        for (const auto &row : m_description.modes) {
            if (row.mode == mode)
                takeRow(row, held);
        }
        for (const auto &conditional : m_description.conditionalModes) {
            const ModeRow &row = conditional.row;
            if ((row.mode == mode || row.mode == everyMode) && conditionsHold(conditional.when))
                takeRow(row, held);
        }
        m_mode = mode;
        setEditing(mode != View && held);
        hideRefusedCommands();
        afterMode(mode);
    });
    if (!focused || (QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())))
        return;
    if (focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::PopupFocusReason); // back, as from a list: no got-focus handler
    else
        focusNextFrom(focused, this);
}

DocumentWindow::FieldEvents &DocumentWindow::events(QWidget *field)
{
    Q_ASSERT(field);
    if (!m_events.contains(field))
        field->installEventFilter(this);
    return m_events[field];
}

void DocumentWindow::onGotFocus(QWidget *field, const std::function<void()> &handler)
{
    events(field).gotFocus = handler;
}

void DocumentWindow::onLostFocus(QWidget *field, const std::function<void()> &handler)
{
    events(field).lostFocus = handler;
}

void DocumentWindow::onValidate(QWidget *field, const std::function<bool()> &check)
{
    events(field).check = check;
}

void DocumentWindow::focusEntered(QWidget *field)
{
    if (m_checking)
        return;
    m_focused = field;
    if (const auto &handler = m_events.value(field).gotFocus)
        handler();
}

bool DocumentWindow::focusLeft(QWidget *field)
{
    if (field != m_focused || m_checking)
        return false;
    if (auto *date = qobject_cast<DateBox *>(field); date && date->holdsImpossibleDate())
        return true; // the box tells and keeps the focus; its handlers wait for a date

    const QWidget *next = QApplication::focusWidget();
    const bool unchecked = next && m_description.leaveUnchecked.contains(next->objectName());
    const FieldEvents handlers = m_events.value(field);
    if (handlers.check && !unchecked) {
        m_checking = true;
        const bool passed = handlers.check();
        if (!passed)
            field->setFocus(Qt::OtherFocusReason); // back, without its got-focus handler
        m_checking = false;
        if (!passed)
            return true;
    }
    m_focused = nullptr;
    if (handlers.lostFocus)
        handlers.lostFocus();
    return false;
}

bool DocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QWidget *>(watched);
    if (field && m_events.contains(field)) {
        if (event->type() == QEvent::FocusIn && leavesOrEnters(event))
            focusEntered(field);
        else if (event->type() == QEvent::FocusIn && !m_checking)
            m_focused = field; // back with its window: it was entered before, or first
        else if (event->type() == QEvent::FocusOut && leavesOrEnters(event))
            focusLeft(field);
    }
    return QWidget::eventFilter(watched, event);
}

void DocumentWindow::keyPressEvent(QKeyEvent *event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        if (m_escapeButton && m_escapeButton->isVisible() && m_escapeButton->isEnabled())
            m_escapeButton->click();
        return;
    }
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (auto *pressed = qobject_cast<QPushButton *>(QApplication::focusWidget())) {
        pressed->click();
        return;
    }
    if (m_enterButton && m_enterButton->isVisible() && m_enterButton->isEnabled()) {
        m_enterButton->click();
        return;
    }
    focusNextChild();
}

bool DocumentWindow::saveDocument()
{
    if (m_mode != NewEntry && m_mode != Modify)
        return false;
    readRights(); // a right taken away meanwhile counts at once
    // A document not stored yet is added, whichever mode the window reached it in.
    if (!modeRight(m_mode) || (!isLoaded() && !right(core::Right::Add))) {
        ui::messages().information(tr("You have no right to save here."));
        return false;
    }
    const auto dates = findChildren<DateBox *>();
    for (DateBox *date : dates) {
        if (date->isVisible() && !date->checkDate()) // a date that does not exist is never saved
            return false;
    }
    // A name being typed into a picked field is settled as leaving it would (a button pressed by
    // its shortcut takes no focus).
    for (MasterPicker *pick : std::as_const(m_picks)) {
        if (!pick->leave())
            return false;
    }
    if (!blnSave())
        return false;
    // A refused write is told as its description alone (or in the error box of the window's save
    // procedure); the window keeps its mode and typing.
    if (!saveWith(m_description.saveProcedure, [this] { writeDocument(); }))
        return false;
    setEditing(false);
    ui::guard(u"cmdSave_Click"_s, [this] { afterSave(); });
    return true;
}

bool DocumentWindow::mayLeaveEntry()
{
    if (!m_typing || !m_typing->hasTyping())
        return true;
    if (!ui::messages().question(tr("The entry in this window has not been saved. Leave it?"),
                                 windowTitle(),
                                 ui::Answer::No))
        return false;
    m_typing->setEditing(false);
    return true;
}

void DocumentWindow::markTyped()
{
    if (m_typing)
        m_typing->markTyped();
}

void DocumentWindow::setEditing(bool editing)
{
    if (!m_typing)
        m_typing = new kit::UnsavedTyping(this); // every control of the window exists by now
    m_typing->setEditing(editing);
}

ListSource masterNameList(const QString &field, const QString &table)
{
    ListSource source{field, nullptr, {}, {}};
    source.rows = [table](const QSqlDatabase &db) {
        QList<DataCombo::Row> rows;
        const auto listed = core::readListRows(
            db, core::mainHelpStatement(table, u"Name"_s, {}), {}, u"Name"_s, u"Code"_s, false);
        for (const auto &row : listed)
            rows.append({row.code, row.description});
        return rows;
    };
    return source;
}

} // namespace kit
