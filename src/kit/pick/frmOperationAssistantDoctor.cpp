#include "frmOperationAssistantDoctor.h"

#include "frmBillProcedure.h"

#include <kit/lines/entry_grid.h>
#include <kit/lines/offers.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

enum DoctorCol { doctorName, doctorAmount, doctorCode };

bool sameDoctor(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

frmOperationAssistantDoctor::frmOperationAssistantDoctor(QWidget *parent)
    : LineDialog(u"frmOperationAssistantDoctor"_s,
                 tr("Assistant Doctor"),
                 u"msgOther"_s,
                 {{u"Doctor", 4100, Qt::AlignLeft | Qt::AlignTop},
                  {u"Amount", 1200, Qt::AlignRight | Qt::AlignTop},
                  {u"", 0, Qt::AlignLeft | Qt::AlignTop}},
                 {doctorName, doctorAmount},
                 parent)
    , cmdAddDoctor(ui::commandButton(tr("Add"), u"cmdAddDoctor"_s))
{
    EntryGrid *entry = typeInto({amountColumn(doctorAmount)});
    entry->setGrowsAtEnd(false); // Enter on the last doctor stays there
    layOut({cmdAddDoctor}, {});
    connect(cmdAddDoctor,
            &QPushButton::clicked,
            this,
            &frmOperationAssistantDoctor::cmdAddDoctor_Click);
}

void frmOperationAssistantDoctor::setDoctors(const QList<Doctor> &doctors)
{
    ui::FlexGrid *grid = lineGrid();
    grid->setRows(1);
    for (const Doctor &doctor : doctors) {
        const int row = grid->Rows();
        grid->setRows(row + 1);
        grid->setTextMatrix(row, doctorName, doctor.name);
        grid->setTextMatrix(row, doctorAmount, doctor.amount);
        grid->setTextMatrix(row, doctorCode, doctor.code);
    }
    if (grid->Rows() > 1)
        grid->setCurrentCell(1, doctorAmount);
}

QList<std::pair<int, frmOperationAssistantDoctor::Doctor>>
frmOperationAssistantDoctor::doctors() const
{
    const ui::FlexGrid *grid = lineGrid();
    QList<std::pair<int, Doctor>> found;
    for (int row = 0; row < grid->Rows(); ++row) {
        const QString code = grid->TextMatrix(row, doctorCode);
        if (!code.trimmed().isEmpty())
            found.append(
                {row,
                 {code, grid->TextMatrix(row, doctorName), grid->TextMatrix(row, doctorAmount)}});
    }
    return found;
}

void frmOperationAssistantDoctor::cmdAddDoctor_Click()
{
    ui::guard(u"setDrVisitBill"_s, [this] {
        ui::FlexGrid *grid = lineGrid();
        entry()->commit();
        QList<QString> held;
        for (int row = 1; row < grid->Rows(); ++row) {
            if (!grid->TextMatrix(row, doctorName).trimmed().isEmpty())
                held << grid->TextMatrix(row, doctorCode);
        }
        const QList<Offer> consultants = consultantOffers(db::connection());
        frmBillProcedure list(this);
        list.setWindowTitle(tr("Assistant Doctors"));
        for (qsizetype i = 0; i < consultants.size(); ++i) {
            list.AddItem(consultants.at(i).name);
            list.setSelected(int(i),
                             std::any_of(held.cbegin(), held.cend(), [&](const QString &code) {
                                 return sameDoctor(code, consultants.at(i).code);
                             }));
        }
        list.exec();
        if (!list.accepted())
            return; // the grid stays exactly as it was
        QList<Offer> chosen;
        for (qsizetype i = 0; i < consultants.size(); ++i) {
            if (list.isSelected(int(i)))
                chosen << consultants.at(i);
        }
        const auto isChosen = [&](const QString &code) {
            return std::any_of(chosen.cbegin(), chosen.cend(), [&](const Offer &doctor) {
                return sameDoctor(doctor.code, code);
            });
        };
        // Rows of doctors no longer chosen, and empty rows, go; the others keep their place.
        QList<Doctor> kept;
        for (const auto &[row, doctor] : doctors()) {
            if (row >= 1 && isChosen(doctor.code))
                kept << doctor;
        }
        for (const Offer &doctor : std::as_const(chosen)) {
            const bool present = std::any_of(kept.cbegin(), kept.cend(), [&](const Doctor &k) {
                return sameDoctor(k.code, doctor.code);
            });
            if (!present)
                kept.append({doctor.code, doctor.name, {}});
        }
        entry()->hideBoxes();
        setDoctors(kept);
    });
}

} // namespace kit
