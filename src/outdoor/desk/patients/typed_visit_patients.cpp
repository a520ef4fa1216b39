// The Ostrevy and dental desks (core::PatientTaking::TypedVisit): a returning patient is copied
// from the visit whose serial is typed, linked to the first visit by its code; one not found gets
// the next patient code as the code of a first visit. The save registers nobody.
#include "registered_patients.h"

#include <outdoor/desk/desk_host.h>
#include <outdoor/desk_store.h>

#include <QLineEdit>

namespace outdoor {

namespace {

class TypedVisitPatients final : public RegisteredPatients
{
public:
    void saveRules(SaveRules &rules) const override { rules.registersPatient = false; }

protected:
    std::optional<EarlierVisit> earlierVisit(DeskHost &desk, const QSqlDatabase &db) const override
    {
        return findEarlierVisit(db,
                                desk.tables(),
                                desk.controls().txtYear->text(),
                                desk.lookupYear(),
                                EarlierCopy::TypedVisit);
    }
    bool showsNextCode(const DeskHost &) const override { return true; }
};

} // namespace

std::unique_ptr<PatientIntake> typedVisitPatients()
{
    return std::make_unique<TypedVisitPatients>();
}

} // namespace outdoor
