/*
 * Builds and copies the hidden grids that hold an operating team, and spells their truth values.
 */
#include "operation_team.h"

#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

using namespace Qt::StringLiterals;

namespace kit::team {

platform::ui::FlexGrid *grid(const QString &name)
{
    auto *grid = platform::ui::named(new platform::ui::FlexGrid, name);
    // Without fixed rows, row 0 is already a doctor.
    grid->setFixedRows(0);
    grid->setCols(columns);
    grid->setRows(0);
    grid->hide();
    return grid;
}

void copy(const platform::ui::FlexGrid *from, platform::ui::FlexGrid *to)
{
    // Emptying first drops the old rows, so `from` and `to` must be different grids.
    to->setRows(0);
    to->setRows(from->Rows());
    for (int row = 0; row < from->Rows(); ++row)
        for (int col = 0; col < columns; ++col)
            to->setTextMatrix(row, col, from->TextMatrix(row, col));
}

QString truth(bool value)
{
    return value ? u"True"_s : u"False"_s;
}

} // namespace kit::team
