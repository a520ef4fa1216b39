// The Brisvane desk (core::PatientTaking::YearlyNumber): patients are numbered afresh in every
// financial year (txtRegNo, the visit's RegNo). The number is typed where no visit is entered or
// modified, and brings the patient of its first visit of the year with that visit's patient
// category; a blank one is drawn at the save. The save registers nobody.
#include "registered_patients.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <outdoor/desk/charge_passes.h>
#include <outdoor/desk/desk_host.h>
#include <outdoor/numbering_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

constexpr int categoryLineKind = 11;

class YearlyNumberPatients final : public RegisteredPatients
{
public:
    void describe(QList<kit::HeaderFrame> &frames, QList<kit::ModeRow> &modes) const override
    {
        frames.prepend({u"fraRegNo"_s, {kit::textField(u"txtRegNo"_s, u"Reg. No.:"_s, 10)}});
        using Right = kit::ModeRow::Right;
        using State = kit::ModeStep::State;
        for (const int mode : {1, 2, 3}) {
            modes << kit::ModeRow{mode, Right::Held, {{u"fraRegNo"_s, State::Disabled}}, {}, {}}
                  << kit::ModeRow{mode, Right::NotHeld, {{u"fraRegNo"_s, State::Enabled}}, {}, {}};
        }
    }

    QWidget *firstBox(const DeskControls &c) const override { return c.txtRegNo; }

    bool regNoLeft(DeskHost &desk) const override
    {
        const QString typed = desk.controls().txtRegNo->text();
        if (typed.trimmed().isEmpty())
            return true; // a new patient: the save draws the number
        bool passes = false;
        ui::guard(u"getRegData"_s, [&] {
            const auto cn = db::connection();
            const QString year = core::globals().gstrCurrentYear;
            if (core::Val(typed) > double(getMaxRegNo(cn, year)))
                return;
            const auto first = getRegData(cn, desk.tables(), typed.trimmed(), year);
            if (!first)
                return;
            showRegisteredPatient(desk, *first);
            passes = true;
        });
        if (!passes)
            ui::messages().notify(
                QCoreApplication::translate("outdoor::frmOutDoorAll", "Invalid Reg. No."));
        return passes;
    }

    void saveRules(SaveRules &rules) const override
    {
        rules.registersPatient = false;
        rules.yearlyRegNo = true;
    }

private:
    // The patient of the number's first visit of the year, with that visit's patient category.
    void showRegisteredPatient(DeskHost &desk, const VisitIdentity &first) const
    {
        const DeskControls &c = desk.controls();
        const auto cn = db::connection();
        auto stored = loadVisit(cn, desk.tables(), first);
        if (!stored)
            return;
        copying(desk, stored->visit);
        desk.showVisitPatient(stored->visit, {}, cn);
        c.txtPatientCode->clear(); // the visit entered gets its own code at the save
        c.txtOldPatientCode->setText(stored->numbers.oldPatientCode);
        c.txtOldYear->setText(stored->numbers.fYear);
        if (c.txtCardNo)
            c.txtCardNo->setText(stored->visit.cardNo);
        for (const ChargeLine &line : stored->visit.lines) {
            if (line.typeCode == categoryLineKind) {
                c.passes->placeRegisteredCategory(line, stored->numbers.oldPatientCode);
                break;
            }
        }
        desk.calculateTotal();
    }
};

} // namespace

std::unique_ptr<PatientIntake> yearlyNumberPatients()
{
    return std::make_unique<YearlyNumberPatients>();
}

} // namespace outdoor
