// The Brisvane desk (core::VisitNumbering::BlankNames): numbered within the financial year as at
// the general desk, and a line named only by blanks is stored too (only a line without a name is
// passed over).
#include "year_numbering.h"

namespace outdoor {

namespace {

class BlankNamesNumbering final : public YearNumbering
{
public:
    void saveRules(SaveRules &rules) const override { rules.blankNames = true; }
};

} // namespace

std::unique_ptr<DeskNumbering> blankNamesNumbering()
{
    return std::make_unique<BlankNamesNumbering>();
}

} // namespace outdoor
