/*
 * Lets the user pick examination findings and hands them back as a list. Held picks live in the
 * hidden grid msgSelected, while the visible grid shows the findings of the examination and
 * sub-examination now chosen. When that choice changes, fillFindings first collects the ticked
 * rows into msgSelected, then loads the new rows and takes back those already held. A held row
 * taken back is emptied, so unticking it drops the pick. handOver belongs before an examination is
 * chosen, accepted and selectedFindings after the dialog has closed; cmdOK_Click collects the last
 * ticks.
 */
#include "frmExamination.h"

#include "prescription_picks_store.h"

#include <core/text/text_format.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// The columns of the findings list.
enum FindingCol {
    colLeft,
    colName,
    colRight,
    colFromWhen,
    colTick,
    colCode,
    colExamination,
    colSub,
    colExaminationName,
    colSubName,
    findingCols
};
constexpr int heldCols = 7; // the pad's examination columns

QListWidget *list(const QString &name)
{
    auto *list = ui::named(new QListWidget, name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QString codeOf(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString nameOf(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

// A code as a number, an empty one as 0, so "01" and "1" are one code.
double codeNumber(const QString &code)
{
    return code.trimmed().toDouble();
}

} // namespace

frmExamination::frmExamination(QWidget *parent)
    : QDialog(parent)
    , dblExaminationMain(list(u"dblExaminationMain"_s))
    , dblExaminationSub(list(u"dblExaminationSub"_s))
    , msgSelExamination(ui::named(new ui::FlexGrid, u"msgSelExamination"_s))
    , dblFromWhen(list(u"dblFromWhen"_s))
    , cmdOK(ui::commandButton(tr("&OK"), u"cmdOK"_s, QStyle::SP_DialogOkButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
    , msgSelected(ui::named(new ui::FlexGrid, u"msgSelected"_s))
    , chkOKCancel(ui::named(new QCheckBox, u"chkOKCancel"_s))
{
    setObjectName(u"frmExamination"_s);
    setWindowTitle(tr("Examination"));
    constexpr int twips = ui::twipsPerPixel;
    dblExaminationMain->setFixedSize(2655 / twips, 4740 / twips);
    dblExaminationSub->setFixedSize(1935 / twips, 4740 / twips);
    msgSelExamination->setFixedSize(4695 / twips, 4815 / twips);
    dblFromWhen->setFixedSize(1215 / twips, 4935 / twips);
    msgSelExamination->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgSelExamination->setFixedRows(0);
    msgSelExamination->setFixedCols(0);
    msgSelExamination->setRows(0);
    msgSelExamination->setCols(findingCols);
    msgSelExamination->horizontalHeader()->hide();
    msgSelExamination->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgSelected->setFixedRows(0);
    msgSelected->setFixedCols(0);
    msgSelected->setCols(heldCols);
    msgSelected->setRows(0);
    // These two hold state, not display: the picks and whether OK was pressed. Parenting them to
    // the dialog has it delete them, as no layout takes them in.
    for (QWidget *hidden : std::initializer_list<QWidget *>{msgSelected, chkOKCancel}) {
        hidden->setParent(this);
        hidden->hide();
    }
    auto *layout = new QGridLayout(this);
    layout->addWidget(dblExaminationMain, 0, 0);
    layout->addWidget(dblExaminationSub, 0, 1);
    layout->addWidget(msgSelExamination, 0, 2);
    layout->addWidget(dblFromWhen, 0, 3);
    layout->addLayout(ui::buttonRow({cmdOK, cmdCancel}), 1, 0, 1, 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    msgSelExamination->installEventFilter(this);
    dblFromWhen->installEventFilter(this);

    // currentRowChanged also fires when the arrow keys move the choice, so the findings follow the
    // keyboard as well as the mouse.
    connect(dblExaminationMain, &QListWidget::currentRowChanged, this, [this] {
        ui::guard(u"dblExaminationMain_Click"_s, [this] { dblExaminationMain_Click(); });
    });
    connect(dblExaminationSub, &QListWidget::currentRowChanged, this, [this] {
        ui::guard(u"dblExaminationSub_Click"_s, [this] { dblExaminationSub_Click(); });
    });
    connect(
        msgSelExamination, &QTableWidget::cellClicked, this, [this] { msgSelExamination_Click(); });
    // A click signal rather than a row change: the same word can be added again, and moving
    // through the list with the arrows adds nothing.
    connect(dblFromWhen, &QListWidget::itemClicked, this, [this] { dblFromWhen_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmExamination::reject);
    ui::guard(u"Form_Load"_s, [this] { Form_Load(); });
}

void frmExamination::Form_Load()
{
    const auto db = db::connection();
    for (const CodeName &examination : examinations(db)) {
        auto *item = new QListWidgetItem(examination.name, dblExaminationMain);
        item->setData(Qt::UserRole, examination.code);
    }
    dblFromWhen->addItems(fromWhenWords(db));
}

void frmExamination::handOver(const QList<core::ExaminationFinding> &findings)
{
    // Replaces whatever was held. The visible grid is not touched, so findings handed over show up
    // ticked only at the next fillFindings.
    msgSelected->setRows(0);
    for (const auto &f : findings) {
        // A blank finding code marks an emptied row in msgSelected, so such a finding cannot be
        // held.
        if (f.findingCode.trimmed().isEmpty())
            continue;
        const int row = msgSelected->Rows();
        msgSelected->setRows(row + 1);
        // This column order is shared by selectedFindings, SelSelectedExamination and
        // PutInSelectExamination, which rely on the positions: 0 to 2 are the codes, 3 the
        // from-when text, 4 to 6 the names.
        const QStringList cells{
            f.mainCode, f.subCode, f.findingCode, f.fromWhen, f.findingName, f.mainName, f.subName};
        for (int col = 0; col < heldCols; ++col)
            msgSelected->setTextMatrix(row, col, cells.at(col));
    }
}

QList<core::ExaminationFinding> frmExamination::selectedFindings() const
{
    QList<core::ExaminationFinding> findings;
    for (int row = 0; row < msgSelected->Rows(); ++row) {
        const auto cell = [this, row](int col) { return msgSelected->TextMatrix(row, col); };
        // Skips the rows PutInSelectExamination emptied when it moved their findings back to the
        // visible grid. Ticks there are not in this result until cmdOK_Click has collected them.
        if (cell(2).trimmed().isEmpty())
            continue;
        findings.append({cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6)});
    }
    return findings;
}

bool frmExamination::accepted() const
{
    return chkOKCancel->isChecked();
}

void frmExamination::dblExaminationMain_Click()
{
    // Clearing and refilling the list could fire its row change and run fillFindings too early;
    // with signals blocked it runs once, at the end.
    const QSignalBlocker quiet(dblExaminationSub);
    dblExaminationSub->clear();
    const QString examination = codeOf(dblExaminationMain);
    for (const CodeName &sub :
         subExaminations(db::connection(), examination.isEmpty() ? u"0"_s : examination)) {
        auto *item = new QListWidgetItem(sub.name, dblExaminationSub);
        item->setData(Qt::UserRole, sub.code);
    }
    dblExaminationSub->setCurrentRow(-1);
    fillFindings();
}

void frmExamination::dblExaminationSub_Click()
{
    fillFindings();
}

// The findings of the chosen examination and sub-examination, those held ticked again.
void frmExamination::fillFindings()
{
    // Must come before the rows are replaced, or the ticks of the previous choice are lost.
    SelSelectedExamination();
    const QString examination = codeOf(dblExaminationMain);
    const QList<FindingRow> rows = findings(
        db::connection(), examination.isEmpty() ? u"0"_s : examination, codeOf(dblExaminationSub));
    msgSelExamination->setRows(0);
    msgSelExamination->setRows(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const FindingRow &f = rows.at(row);
        // Eight cells, for colLeft to colSub: from-when and tick start blank for
        // PutInSelectExamination to fill, and setMsgSelectionGrid adds the two names.
        const QStringList cells{f.left ? u"L"_s : QString(),
                                f.name,
                                f.right ? u"R"_s : QString(),
                                QString(),
                                QString(),
                                f.code,
                                f.examinationCode,
                                f.subCode};
        for (int col = 0; col < cells.size(); ++col)
            msgSelExamination->setTextMatrix(row, col, cells.at(col));
    }
    setMsgSelectionGrid();
    PutInSelectExamination();
}

void frmExamination::setMsgSelectionGrid()
{
    ui::guard(u"setMsgSelectionGrid"_s, [this] {
        // Zero width hides the codes and names while their text stays readable to
        // SelSelectedExamination.
        const int widths[findingCols] = {300, 2300, 300, 1000, 400, 0, 0, 0, 0, 0};
        msgSelExamination->setCols(findingCols);
        for (int col = 0; col < findingCols; ++col)
            msgSelExamination->setColWidth(col, widths[col]);
        for (int row = 0; row < msgSelExamination->Rows(); ++row) {
            // The names are stored in the rows because SelSelectedExamination runs after the lists
            // have moved on: by then nameOf would give the newly chosen examination, not the one
            // the finding was ticked under.
            msgSelExamination->setTextMatrix(row, colExaminationName, nameOf(dblExaminationMain));
            msgSelExamination->setTextMatrix(row, colSubName, nameOf(dblExaminationSub));
        }
        if (msgSelExamination->Rows() > 0)
            msgSelExamination->setCurrentCell(0, colTick);
    });
}

void frmExamination::selectExamination(bool tick, int fromCol, int toCol, int row)
{
    ui::guard(u"selectExamination"_s, [&] {
        for (int col = fromCol; col <= toCol; ++col)
            msgSelExamination->setTextMatrix(row, col, tick ? core::tickMark() : QString());
    });
}

void frmExamination::SelSelectedExamination()
{
    ui::guard(u"SelSelectedExamination"_s, [this] {
        for (int row = 0; row < msgSelExamination->Rows(); ++row) {
            const auto cell = [this, row](int col) {
                return msgSelExamination->TextMatrix(row, col);
            };
            // Only ticked rows are kept; from-when words on an unticked row go when the grid is
            // refilled.
            if (cell(colTick).trimmed().isEmpty())
                continue;
            // Appends after the existing rows, emptied ones included: with 3 rows there, the new
            // one is row 3.
            const int held = msgSelected->Rows();
            msgSelected->setRows(held + 1);
            // The visible grid's order differs from the held order, so the cells are picked one by
            // one: colExamination (6) goes to 0, colSub (7) to 1 and colCode (5) to 2.
            const QStringList cells{cell(colExamination),
                                    cell(colSub),
                                    cell(colCode),
                                    cell(colFromWhen),
                                    cell(colName),
                                    cell(colExaminationName),
                                    cell(colSubName)};
            for (int col = 0; col < heldCols; ++col)
                msgSelected->setTextMatrix(held, col, cells.at(col));
        }
    });
}

void frmExamination::PutInSelectExamination()
{
    ui::guard(u"PutInSelectExamination"_s, [this] {
        for (int row = 0; row < msgSelExamination->Rows(); ++row) {
            for (int held = 0; held < msgSelected->Rows(); ++held) {
                const auto same = [&](int gridCol, int heldCol) {
                    return codeNumber(msgSelExamination->TextMatrix(row, gridCol))
                           == codeNumber(msgSelected->TextMatrix(held, heldCol));
                };
                // The blank test is needed because codeNumber reads blank as 0: an emptied row
                // would otherwise match a finding whose three codes are all 0.
                if (msgSelected->TextMatrix(held, 2).trimmed().isEmpty()
                    || !(same(colExamination, 0) && same(colSub, 1) && same(colCode, 2)))
                    continue;
                msgSelExamination->setTextMatrix(
                    row, colFromWhen, msgSelected->TextMatrix(held, 3));
                selectExamination(true, colTick, colTick, row);
                // Emptied so that the next collection does not hold the finding twice. The row
                // itself stays, which keeps the indexes of both loops valid; selectedFindings
                // skips it.
                for (int col = 0; col < heldCols; ++col)
                    msgSelected->setTextMatrix(held, col, QString());
            }
        }
    });
}

void frmExamination::msgSelExamination_Click()
{
    const int row = msgSelExamination->Row();
    if (msgSelExamination->Rows() == 0 || row < 0)
        return;
    selectExamination(msgSelExamination->TextMatrix(row, colTick).isEmpty(), colTick, colTick, row);
}

void frmExamination::dblFromWhen_Click()
{
    const int row = msgSelExamination->Row();
    const QListWidgetItem *word = dblFromWhen->currentItem();
    if (msgSelExamination->Rows() == 0 || row < 0 || !word)
        return;
    // Words build up with a space between them: with "A" in the cell, choosing "B" gives "A B".
    // The tick is not changed.
    const QString now = msgSelExamination->TextMatrix(row, colFromWhen).trimmed();
    msgSelExamination->setTextMatrix(
        row, colFromWhen, now.isEmpty() ? word->text() : now + u' ' + word->text());
}

void frmExamination::cmdOK_Click()
{
    // Ticks of the list now shown have not been collected yet, as that otherwise happens only when
    // the choice changes.
    SelSelectedExamination();
    chkOKCancel->setChecked(true);
    accept();
}

void frmExamination::reject()
{
    // Escape and closing the window end here too, as Cancel does, so accepted is false after each
    // of them.
    chkOKCancel->setChecked(false);
    QDialog::reject();
}

// Space ticks the current finding and Enter adds the current word, as a click does.
bool frmExamination::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == msgSelExamination && key == Qt::Key_Space) {
            msgSelExamination_Click();
            return true;
        }
        if (watched == dblFromWhen && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            dblFromWhen_Click();
            // Stops Enter here; passed on, it could press the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace clinical
