// The desk on which the clerk types the patient's registration number
// (core::PatientTaking::TypedNumber): the number (txtRegNo, in the old serial's frame, kept when
// the desk is cleared) is kept as the visit's RegNo with no Registration row, and the visit's bill
// number as its BillNo. A returning patient is found by the bill number of any of the patient's
// visits, or by the number typed; the patient's own number comes with it.
#include "registered_patients.h"

#include <outdoor/desk/desk_host.h>
#include <outdoor/desk_store.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace outdoor {

namespace {

class TypedNumberPatients final : public RegisteredPatients
{
public:
    void describe(QList<kit::HeaderFrame> &frames, QList<kit::ModeRow> &) const override
    {
        for (kit::HeaderFrame &frame : frames) {
            if (frame.name == u"Frame1")
                frame.fields << kit::textField(u"txtYear"_s, u"S.No.: (Yearly)(Old)"_s, 10);
            if (frame.name != u"fraYearlySlNo")
                continue;
            // The number beside the year, which is not shown.
            kit::HeaderField regNo = kit::textField(u"txtRegNo"_s, u"Reg. No."_s, 10);
            regNo.onClear = kit::HeaderField::OnClear::Keep;
            frame.fields = {kit::hiddenField(u"txtOldYear"_s), regNo};
        }
    }

    bool regNoLeft(DeskHost &desk) const override
    {
        if (!desk.found())
            findThenExpect(desk);
        return true;
    }

    void saveRules(SaveRules &rules) const override
    {
        rules.registersPatient = false;
        rules.billNoOnVisit = true;
    }

protected:
    // By the bill number of any visit of the patient, or by the registration number typed.
    std::optional<EarlierVisit> earlierVisit(DeskHost &desk, const QSqlDatabase &db) const override
    {
        return findChainPatient(
            db, desk.tables(), desk.controls().txtYear->text(), desk.controls().txtRegNo->text());
    }
    // The patient's own number, where the first visit kept one.
    void copied(DeskHost &desk, const StoredVisit &first) const override
    {
        if (!first.numbers.registrationCode.trimmed().isEmpty())
            desk.controls().txtRegNo->setText(first.numbers.registrationCode);
    }
};

} // namespace

std::unique_ptr<PatientIntake> typedNumberPatients()
{
    return std::make_unique<TypedNumberPatients>();
}

} // namespace outdoor
