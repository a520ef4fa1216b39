/*
 * Keeps two tables of yes/no rights, filled together by read() and answered from memory by has(),
 * while holdsNow() asks core::rights() again for a single right and leaves the tables as they
 * were. Until the first read() every right counts as not held. A lookup that fails inside
 * ui::guard ends as a refusal on both paths.
 */
#include "window_rights.h"

#include <core/session/rights.h>
#include <platform/ui/guard.h>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

void WindowRights::read()
{
    const bool read = ui::guard(u"readRights"_s, [this] {
        const core::FacilityRights held = core::rights().facility(m_facility);
        m_rights[int(core::Right::View)] = held.ViewR;
        m_rights[int(core::Right::Add)] = held.AddR;
        m_rights[int(core::Right::Edit)] = held.EditR;
        m_rights[int(core::Right::Delete)] = held.DeleteR;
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
    // A failed first step also skips the second through the &&, so both tables are cleared; a
    // failure in the second step alone clears just the other rights. Without the fill, answers of
    // an earlier read() would survive.
    if (!read)
        std::fill(std::begin(m_rights), std::end(m_rights), false);
    if (!readOther)
        std::fill(std::begin(m_otherRights), std::end(m_otherRights), false);
}

bool WindowRights::has(core::Right right) const
{
    // The enum value is the index and is not checked: it must lie within 0 to 3 here.
    return m_rights[int(right)];
}

bool WindowRights::has(core::OtherRight right) const
{
    return m_otherRights[int(right)];
}

bool WindowRights::holdsNow(core::Right right) const
{
    bool held = false;
    ui::guard(u"mayDo"_s, [&] { held = core::rights().may(m_facility, right); });
    return held;
}

bool WindowRights::holdsNow(core::OtherRight right) const
{
    bool held = false;
    ui::guard(u"mayDo"_s, [&] { held = core::rights().may(right); });
    return held;
}

} // namespace kit
