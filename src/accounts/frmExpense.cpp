/*
 * Runs the entry window for one kind of voucher, from the number box to the store.
 * voucherDescription gives the frames, commands and modes, the constructor adds the grid of lines,
 * and focus events drive the rest: moving from the number to the date calls takeNumber, which
 * shows a stored voucher or enters NewEntry. The methods share the loaded document key, the
 * "shown" condition, the mode and m_visited; key and condition are set before setFormMode, as the
 * View rows depend on the condition. The save hooks blnSave, writeDocument and afterSave check the
 * lines, store them and clear the window again.
 */
#include "frmExpense.h"

#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <kit/document/description.h>
#include <kit/entry/grid_helpers.h>
#include <kit/entry/tab_order.h>
#include <kit/entry/window_placement.h>
#include <kit/lines/entry_grid.h>
#include <platform/db/connection.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace accounts {

namespace {

using kit::HeaderField;
using State = kit::ModeStep::State;

// The order is shared by lineColumns, the cells array in showLines and the reading in typedLines,
// so a new column has to be added in all of them. The last two columns have width 0: they carry
// the head's code and the line number along with the row, out of the user's sight.
enum LineColumn { colHead, colDescription, colAmount, colCode, colSlNo };

// clang-format off
const ui::GridColumn lineColumns[] = {
    {u"Expense", 3200, Qt::AlignLeft},
    {u"Description", 4100, Qt::AlignLeft},
    {u"Amount", 1200, Qt::AlignRight},
    {u"", 0, Qt::AlignLeft},
    {u"", 0, Qt::AlignLeft},
};
// clang-format on

// Where the list of heads stands in the window: a place of its own, in front of the lines.
const QRect headListPlace(3510 / ui::twipsPerPixel,
                          1140 / ui::twipsPerPixel,
                          3615 / ui::twipsPerPixel,
                          2895 / ui::twipsPerPixel);

// Every mode other than Income gives an expense window.
VoucherKind kindOf(const core::OpenFor &openFor)
{
    return openFor.mode == core::OpenMode::Income ? VoucherKind::Income : VoucherKind::Expense;
}

// The name of the table doubles as the window title and the heading of the first column, so
// renaming a table would change both.
QString kindName(VoucherKind kind)
{
    return voucherTable(kind); // "Income" or "Expense"
}

// The control and frame names given here are the ones the constructor, layOutWindow and
// connectEvents look up as strings, so a name has to be changed in all these places together.
kit::DocumentDescription voucherDescription(VoucherKind kind)
{
    kit::DocumentDescription description;
    description.facility = voucherFacility(kind);
    description.documentName = QCoreApplication::translate("accounts", "voucher");
    HeaderField number = kit::textField(u"txtNo"_s, u"Sl No.:"_s, 10);
    number.rules.numeric = true;
    // The number is not wiped with the other fields; clearForm puts the next expected number there
    // itself.
    number.onClear = HeaderField::OnClear::Keep;
    const HeaderField date = kit::dateField(u"dtpDate"_s, u"Date:"_s);
    HeaderField total = kit::textField(u"txtTotal"_s, u"Total:"_s, 0);
    total.rules.readOnly = true;
    total.rules.selectsOnFocus = false;
    description.frames = {
        {u"fraSlNo"_s, {number}},
        {u"fraDate"_s, {date}},
        {u"fraDetail"_s, {kit::textField(u"txtRemark"_s, u"Remark:"_s, 100)}},
        {u"fraTotal"_s, {total}},
    };
    kit::Command remove = kit::command(u"cmdDelete"_s, u"&Delete"_s, QStyle::SP_TrashIcon);
    remove.right = core::Right::Delete;
    kit::NumberedOptions options;
    options.browsingFrame = u"fraPreviousNext"_s;
    options.closedInModify = {u"fraDate"_s}; // the date finds the voucher with its number
    options.documentCommands = {remove};
    options.modifyRight = core::Right::Edit;
    const QStringList detail{u"fraDetail"_s};
    kit::describeNumberedDocument(description, u"fraSlNo"_s, detail, detail, u"txtNo"_s, options);
    // A voucher shown: Cancel leaves it and Delete shows; Modify shows with the right.
    description.conditionalModes = {
        {{u"shown"_s},
         {kit::DocumentWindow::View,
          kit::ModeRow::Right::Always,
          kit::modeSteps(State::Disabled, {u"fraSlNo"_s, u"fraDate"_s})
              + kit::modeSteps(State::Hidden, {u"cmdClose"_s})
              + kit::modeSteps(State::Shown, {u"cmdCancel"_s, u"cmdDelete"_s}),
          u"cmdCancel"_s,
          {}}},
        {{u"shown"_s},
         {kit::DocumentWindow::View,
          kit::ModeRow::Right::Held,
          kit::modeSteps(State::Shown, {u"cmdModify"_s}),
          {},
          {}}},
    };
    return description;
}

} // namespace

// The base class is built before m_kind, so its description has to work the kind out of openFor
// itself. The control lookups after it need the base to have created those controls already.
frmExpense::frmExpense(const core::OpenFor &openFor, QWidget *parent)
    : kit::DocumentWindow(voucherDescription(kindOf(openFor)), parent)
    , m_kind(kindOf(openFor))
    , chkExpense(ui::named(new QCheckBox(this), u"chkExpense"_s))
    , txtNo(control<QLineEdit>(u"txtNo"_s))
    , dtpDate(control<QDateEdit>(u"dtpDate"_s))
    , Frame1(ui::named(new QGroupBox, u"Frame1"_s))
    , msgExpense(ui::named(new ui::FlexGrid, u"msgExpense"_s))
    , cmdDeleteRow(button(tr("Delete &Row"), u"cmdDeleteRow"_s))
    , txtRemark(control<QLineEdit>(u"txtRemark"_s))
    , txtTotal(control<QLineEdit>(u"txtTotal"_s))
    , fraPreviousNext(ui::named(new QFrame, u"fraPreviousNext"_s))
{
    setObjectName(u"frmExpense"_s);
    setWindowTitle(kindName(m_kind));
    chkExpense->setChecked(m_kind == VoucherKind::Expense);
    chkExpense->hide();
    txtTotal->setFocusPolicy(Qt::NoFocus);
    txtTotal->setAlignment(Qt::AlignRight);
    msgExpense->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgExpense->setSelectionMode(QAbstractItemView::SingleSelection);

    // A head is chosen from the IncomeExpense rows that headsOf allows for this kind. Its code
    // goes into the hidden colCode, and that code, not the visible name, decides later whether a
    // line counts as having a head.
    kit::EntryColumn head;
    head.column = colHead;
    head.boxName = u"txtExpense"_s;
    head.listName = u"msgHelpIncomeExpense"_s;
    head.source = {u"IncomeExpense"_s, headsOf(m_kind)};
    head.unmatched = kit::Unmatched::TakeHighlighted;
    head.codeColumn = colCode;
    head.placeList = [] { return headListPlace; };
    head.back = kit::EntryColumn::Back::Nothing;
    head.changed = [this](int) { calculateTotal(); };
    kit::EntryColumn description;
    description.column = colDescription;
    description.kind = kit::EntryColumn::Kind::Text;
    description.boxName = u"txtDescription"_s;
    kit::EntryColumn amount;
    amount.column = colAmount;
    amount.kind = kit::EntryColumn::Kind::Value;
    amount.boxName = u"txtAmount"_s;
    amount.back = kit::EntryColumn::Back::Nothing;
    amount.changed = [this](int) { calculateTotal(); };
    // Entry runs from the head to the amount, which leaves the two hidden columns out of it. The
    // grid has to exist before layOutWindow, which raises its list, and before clearForm, which
    // fills its rows.
    m_entry = new kit::EntryGrid(this, msgExpense, colHead, colAmount, {head, description, amount});
    m_entry->setFilledColumn(colHead);
    m_entry->setHandlerName(u"msgExpense"_s);
    m_entry->setEscapeGoesToWindow(true); // Esc abandons the voucher, as Cancel does
    // The total follows each change of the amount being typed, before the cell itself is
    // committed.
    connect(m_entry, &kit::EntryGrid::shownTextChanged, this, [this](int column) {
        if (column == colAmount)
            calculateTotal();
    });

    layOutWindow();
    connectEvents();
    readRights();
    ui::guard(u"Form_Load"_s, [this] { m_entry->fillLists(db::connection()); });
    clearForm();
}

frmExpense::~frmExpense() = default;

bool frmExpense::mayOpen(QWidget *window)
{
    // allowed starts as false, so a window of another class, or a rights check that does not
    // finish, ends in a beep and a refusal.
    auto *voucher = qobject_cast<frmExpense *>(window);
    bool allowed = false;
    if (voucher) {
        ui::guard(u"mayOpen"_s, [&] {
            allowed =
                core::rights().mayOpen(voucherFacility(voucher->m_kind), core::OpeningRight::Any);
        });
    }
    if (!allowed)
        ui::messages().beep();
    return allowed;
}

void frmExpense::layOutWindow()
{
    setLinesGrid();
    auto *lines = new QVBoxLayout(Frame1);
    lines->addWidget(msgExpense);
    kit::widenToColumns(msgExpense);
    // Delete Row, the remark and the total under the lines.
    auto *detail = qobject_cast<QFormLayout *>(frame(u"fraDetail"_s)->layout());
    auto *deleteRow = new QHBoxLayout;
    deleteRow->addWidget(cmdDeleteRow);
    deleteRow->addStretch();
    // Row 0 puts the button above the remark, which the description had already placed in the
    // form.
    detail->insertRow(0, QString(), deleteRow);
    frame(u"fraTotal"_s)->setEnabled(false);
    gatherBrowsing(fraPreviousNext);
    auto *top = new QHBoxLayout;
    top->addWidget(frame(u"fraSlNo"_s));
    top->addWidget(frame(u"fraDate"_s));
    top->addStretch();
    auto *under = new QHBoxLayout;
    under->addWidget(frame(u"fraDetail"_s), 1);
    under->addWidget(frame(u"fraTotal"_s));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1, 1);
    layout->addLayout(under);
    layout->addLayout(commandBar());
    kit::followLayoutTabOrder(this);
    // The list of heads has its own place outside the layouts and overlaps the lines, so it is
    // raised once everything else is in the window; otherwise Frame1 could cover it.
    m_entry->helpList(colHead)->raise();
}

void frmExpense::setLinesGrid()
{
    kit::setGridColumns(msgExpense, lineColumns);
    // Replaces the fixed heading "Expense" that setGridColumns has just written, so an income
    // window reads "Income". The order of the two calls matters.
    msgExpense->setTextMatrix(0, colHead, kindName(m_kind));
}

void frmExpense::connectEvents()
{
    onCommand(u"cmdSave"_s, [this] { saveDocument(); });
    onCommand(u"cmdModify"_s, [this] { cmdModify_Click(); });
    onCommand(u"cmdDelete"_s, [this] { cmdDelete_Click(); });
    onCommand(u"cmdCancel"_s, [this] { cmdCancel_Click(); });
    onCommand(u"cmdClose"_s, [this] { kit::closeWindow(this); });
    connect(cmdDeleteRow, &QPushButton::clicked, this, &frmExpense::cmdDeleteRow_Click);
    onValidate(txtNo, [this] { return !txtNo->text().trimmed().isEmpty(); });
    // Only a visit to the number box arms the lookup that takeNumber makes when the date gets the
    // focus. The date frame is enabled here because it is closed while a voucher is shown, and a
    // disabled date could not be reached.
    onGotFocus(txtNo, [this] {
        m_visited = true;
        frame(u"fraDate"_s)->setEnabled(true);
    });
    onGotFocus(dtpDate, [this] { takeNumber(); });
    // Only a user who may modify vouchers dates one on another day than the working day.
    onLostFocus(dtpDate, [this] {
        if (!right(core::Right::Edit))
            dtpDate->setDate(core::globals().gdtmToday);
    });
    // The kind is copied so that the browsing functions hold a plain value and need no pointer to
    // the window.
    const VoucherKind kind = m_kind;
    kit::DocumentBrowse browse;
    browse.first = [kind](const QString &year) {
        return firstVoucherNo(db::connection(), kind, year, false);
    };
    browse.last = [kind](const QString &year) {
        return firstVoucherNo(db::connection(), kind, year, true);
    };
    // Past the last voucher comes the number a new one would get.
    browse.next = [kind](const QString &year, double from) {
        const QString next = steppedVoucherNo(db::connection(), kind, year, from, true);
        return next.isEmpty() ? expectedVoucherNo(db::connection(), kind, year) : next;
    };
    browse.previous = [kind](const QString &year, double from) {
        return steppedVoucherNo(db::connection(), kind, year, from, false);
    };
    browse.year = [] { return core::globals().gstrCurrentYear; };
    setBrowse(browse);
}

void frmExpense::showEvent(QShowEvent *event)
{
    kit::DocumentWindow::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    readRights(); // the rights of the kind, as the window is first shown
    // Applies the current mode once more, so that the commands follow the rights just read.
    setFormMode(mode());
}

bool frmExpense::enterDocumentMode(int mode)
{
    if (mode != NewEntry)
        return kit::DocumentWindow::enterDocumentMode(mode);
    readRights();
    if (!modeRight(NewEntry))
        return false;
    // takeNumber does nothing unless the number box was visited, so the visit is set by hand here.
    // If the number belongs to a stored voucher, that voucher is shown, the mode stays View and
    // the result is false.
    m_visited = true;
    takeNumber();
    return this->mode() == NewEntry;
}

void frmExpense::takeNumber()
{
    // The mode is tested first, so outside View the visit is not used up. In View it is cleared at
    // once: returning to the date without passing the number box again does not repeat the lookup
    // and leaves the lines alone.
    if (mode() != View || !std::exchange(m_visited, false))
        return;
    // A typed number is read by its value ("05" is voucher 5).
    const double typed = core::Val(txtNo->text());
    // An empty or non-numeric text has the value 0 and stays as it is, and so does the number the
    // window proposed itself.
    if (typed > 0 && txtNo->text() != proposedNumber())
        txtNo->setText(core::generalFormat(typed));
    showVoucher();
    if (isLoaded())
        return;
    readRights();
    // Without the add right the window stays in View with a blank line under the unknown number.
    if (modeRight(NewEntry)) {
        setFormMode(NewEntry);
        msgExpense->setCurrentCell(1, colHead);
    }
}

void frmExpense::showVoucher()
{
    std::optional<Voucher> voucher;
    ui::guard(u"showVoucher"_s, [&] {
        readingDocument();
        voucher =
            findVoucher(db::connection(), m_kind, txtNo->text(), core::globals().gstrCurrentYear);
        if (voucher)
            setLoaded(core::DocumentKey{voucher->number, voucher->number, voucher->year});
    });
    QList<TypedLine> lines;
    if (voucher) {
        // Lines are numbered afresh from 1 in the order read, whatever numbers they were stored
        // with.
        int slNo = 0;
        for (const VoucherLine &line : std::as_const(voucher->lines))
            lines.append({line.headName,
                          line.description,
                          line.amount.toString(),
                          line.headCode,
                          QString::number(++slNo)});
        dtpDate->setDate(voucher->date);
    } else {
        // The date is left alone when nothing is found, so a new voucher starts with the date
        // already in the box.
        setLoaded(std::nullopt);
    }
    // A blank line always closes the list as room for the next entry: a voucher of 3 lines gives
    // 4, and with the heading the grid has 5 rows.
    lines.append(TypedLine{});
    showLines(lines);
    // The condition comes before the mode, because it decides whether View offers Cancel, Delete
    // and Modify.
    setCondition(u"shown"_s, voucher.has_value());
    setFormMode(View);
    calculateTotal();
    if (voucher && modeRight(View))
        commandButton(u"cmdModify"_s)->setFocus();
}

void frmExpense::showLines(const QList<TypedLine> &lines)
{
    m_entry->hideBoxes();
    // Grid row 0 is the heading, so line i stands in row i + 1.
    msgExpense->setRows(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const TypedLine &line = lines.at(i);
        const QString cells[] = {line.head, line.description, line.amount, line.code, line.slNo};
        for (int col = 0; col < int(std::size(cells)); ++col)
            msgExpense->setTextMatrix(i + 1, col, cells[col]);
    }
}

QList<TypedLine> frmExpense::typedLines() const
{
    QList<TypedLine> lines;
    for (int row = 1; row < msgExpense->Rows(); ++row)
        lines.append({msgExpense->TextMatrix(row, colHead),
                      msgExpense->TextMatrix(row, colDescription),
                      msgExpense->TextMatrix(row, colAmount),
                      msgExpense->TextMatrix(row, colCode),
                      msgExpense->TextMatrix(row, colSlNo)});
    return lines;
}

// The amounts as the lines show them, the one being typed as its box holds it.
void frmExpense::calculateTotal()
{
    QStringList amounts;
    for (int row = 1; row < msgExpense->Rows(); ++row)
        amounts << m_entry->shownText(row, colAmount);
    txtTotal->setText(voucherTotal(amounts).toString());
}

void frmExpense::clearForm()
{
    ui::guard(u"getNewVoucherNo"_s, [this] {
        proposeNumber(expectedVoucherNo(db::connection(), m_kind, core::globals().gstrCurrentYear));
    });
    setLoaded(std::nullopt);
    setCondition(u"shown"_s, false);
    showLines({TypedLine{}});
    msgExpense->setCurrentCell(1, colHead);
    txtRemark->clear();
    dtpDate->setDate(core::globals().gdtmToday);
    // The mode is set before the focus: while a voucher is shown the number frame is disabled, and
    // a disabled box cannot take the focus.
    setFormMode(View);
    calculateTotal();
    txtNo->setFocus();
    m_visited = true; // the number box has the focus again
}

void frmExpense::afterMode(int)
{
    // A change of mode may enable frames, so the total, which is only calculated, is closed again
    // after each one.
    frame(u"fraTotal"_s)->setEnabled(false);
}

void frmExpense::browseTo(const QString &number, const QString &year)
{
    // The year is not needed, since showVoucher looks in the current financial year. A number
    // without a voucher, such as the one offered past the last, leaves the focus in the number
    // box, from where the date can start a new voucher.
    Q_UNUSED(year)
    txtNo->setText(number);
    showVoucher();
    if (!isLoaded())
        txtNo->setFocus();
}

void frmExpense::cmdModify_Click()
{
    readRights();
    if (!isLoaded() || !modeRight(Modify))
        return;
    setFormMode(Modify);
    // Keeps the column the user was in; a negative one becomes the head column.
    msgExpense->setCurrentCell(1, std::max(msgExpense->Col(), int(colHead)));
    msgExpense->setFocus();
}

void frmExpense::cmdDelete_Click()
{
    readRights();
    if (!isLoaded() || !mayDo(core::Right::Delete))
        return;
    if (!ui::messages().confirm(tr("Are you sure you want to delete"), ui::Answer::No))
        return;
    // When the deletion does not go through, the voucher stays on the screen.
    if (!deleteDocument({}, [this] { deleteVoucher(db::connection(), m_kind, loadedVoucher()); }))
        return;
    clearForm();
}

void frmExpense::cmdDeleteRow_Click()
{
    const int row = msgExpense->Row();
    if (row >= 1
        && ui::messages().confirm(tr("Are you sure you want to delete this row"), ui::Answer::No)) {
        m_entry->hideBoxes();
        showLines(withoutLine(typedLines(), row - 1));
    }
    calculateTotal();
    msgExpense->setFocus();
}

void frmExpense::cmdCancel_Click()
{
    m_entry->hideBoxes();
    clearForm();
}

bool frmExpense::blnSave()
{
    // Moves the text still in an entry box into its cell; typedLines reads only cells and would
    // miss it.
    m_entry->commit();
    kit::SaveChecks checks = saveChecks();
    const LineCheck lines = checkLines(typedLines());
    if (lines.headless >= 0)
        checks.fail(tr("Line %1 has no head").arg(lines.headless + 1), msgExpense);
    else if (!lines.anyHead)
        checks.fail(tr("A voucher needs a line with its head"), msgExpense);
    return checks.report();
}

void frmExpense::writeDocument()
{
    Voucher voucher;
    voucher.number = txtNo->text().trimmed();
    voucher.year = core::globals().gstrCurrentYear;
    voucher.date = dtpDate->date();
    // Lines without a code are dropped, which takes out the blank closing line.
    for (const TypedLine &line : typedLines()) {
        if (!line.code.trimmed().isEmpty())
            voucher.lines.append(
                {line.code, line.head, line.description, core::Money::leadingAmount(line.amount)});
    }
    const auto &globals = core::globals();
    // Only Modify passes the voucher as it was loaded; a new one passes none, together with
    // whether its number was typed.
    saveVoucher(db::connection(),
                m_kind,
                voucher,
                mode() == Modify ? std::optional<LoadedVoucher>(loadedVoucher()) : std::nullopt,
                numberTyped(),
                {globals.gstrUserCode, globals.gstrUserName});
    showDrawnNumber(voucher.number, tr("The number shown was taken meanwhile: saved as No. %1."));
}

LoadedVoucher frmExpense::loadedVoucher() const
{
    // Dereferences the key unchecked, so a document must be loaded: cmdDelete_Click tests this
    // itself, and cmdModify_Click before it enters Modify.
    const core::DocumentKey key = *loadedDocument();
    return {key.number, key.year};
}

QString frmExpense::documentTable() const
{
    return voucherTable(m_kind);
}

void frmExpense::afterSave()
{
    clearForm();
}

} // namespace accounts
