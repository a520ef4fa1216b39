// The doctor's consultation desk (core::VisitNumbering::Consultation): a new visit shows the
// numbers it is expected to get; a visit stays in its patient's series (the series' first serial
// in the old serial's box and as the header's SnoOldYear) and keeps its emergency tick; a header
// is written only with a line.
#include "year_numbering.h"

#include <outdoor/desk/desk_host.h>

#include <QCheckBox>

namespace outdoor {

namespace {

class ConsultationNumbering final : public SeriesNumbering
{
public:
    void cleared(DeskHost &desk) const override
    {
        desk.controls().chkEmergency->setChecked(false);
        showExpectedNumbers(desk);
    }
    void shown(DeskHost &desk, const StoredVisit &stored) const override
    {
        SeriesNumbering::shown(desk, stored);
        desk.controls().chkEmergency->setChecked(stored.visit.emergency);
    }
    void prepare(DeskHost &desk, Visit &visit) const override
    {
        SeriesNumbering::prepare(desk, visit);
        visit.emergency = desk.controls().chkEmergency->isChecked();
    }
    void saveRules(SaveRules &rules) const override
    {
        rules.headerNeedsLines = true;
        rules.firstVisitSerial = true;
    }
};

} // namespace

std::unique_ptr<DeskNumbering> consultationNumbering()
{
    return std::make_unique<ConsultationNumbering>();
}

} // namespace outdoor
