#include "frmPrescriptionHistory.h"

#include "prescription_store.h"

#include <core/clinical/patient_visits.h>
#include <core/clinical/prescription_text.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

constexpr int twips = ui::twipsPerPixel;

// A cell's lines, broken by a carriage return, shown as lines.
QString shown(const QString &text)
{
    return QString(text).replace(core::lineBreak, u'\n');
}

} // namespace

frmPrescriptionHistory::frmPrescriptionHistory(const core::OpenFor &openFor, QWidget *parent)
    : QDialog(parent)
    , msgHistory(ui::named(new ui::FlexGrid, u"msgHistory"_s))
    , cmdOk(ui::commandButton(tr("&Ok"), u"cmdOk"_s, QStyle::SP_DialogOkButton))
    , txtPatientCode(ui::named(new QLineEdit, u"txtPatientCode"_s))
{
    setObjectName(u"frmPrescriptionHistory"_s);
    setWindowTitle(tr("History"));
    txtPatientCode->setParent(this);
    txtPatientCode->hide();
    msgHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgHistory->setWordWrap(true);
    msgHistory->setFixedSize(10875 / twips, 6375 / twips);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgHistory);
    layout->addLayout(ui::buttonRow({cmdOk}));
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    setGrid();
    // The patient's visits, newest first.
    ui::guard(u"cmdHistory_Click"_s, [&] {
        if (openFor.patientCode.isEmpty())
            return;
        const auto visits = core::patientVisitsNewestFirst(db::connection(), openFor.patientCode);
        for (const auto &visit : visits)
            fillPatientPrescriptionDetailInMsg(visit.patientCode, visit.date());
    });
}

void frmPrescriptionHistory::setGrid()
{
    ui::guard(u"setGrid"_s, [this] {
        msgHistory->setCols(4);
        msgHistory->setRows(1);
        msgHistory->setFixedRows(1);
        msgHistory->setFixedCols(0);
        const QStringList captions{tr("Date"), tr("Examination"), tr("Medicine"), tr("Tests")};
        const int widths[] = {1500, 3000, 3000, 3000};
        for (int col = 0; col < 4; ++col) {
            msgHistory->setTextMatrix(0, col, captions.at(col));
            msgHistory->setColWidth(col, widths[col]);
            msgHistory->setColAlignment(col, Qt::AlignLeft | Qt::AlignTop);
        }
    });
}

void frmPrescriptionHistory::fillPatientPrescriptionDetailInMsg(const QString &patientCode,
                                                                const QString &date)
{
    ui::guard(u"fillPatientPrescriptionDetailInMsg"_s, [&] {
        const auto found = historyRow(
            db::connection(), patientCode, date, core::currentEdition().typesExamination);
        if (!found)
            return;
        const int row = msgHistory->Rows();
        msgHistory->setRows(row + 1);
        msgHistory->setTextMatrix(row, 0, found->date);
        msgHistory->setTextMatrix(row, 1, shown(found->examination));
        msgHistory->setTextMatrix(row, 2, shown(found->medicines));
        msgHistory->setTextMatrix(row, 3, shown(found->tests));
        msgHistory->setRowHeight(row, 3000 / twips);
    });
}

} // namespace clinical
