#pragma once

#include <QHash>
#include <QList>

// What an edition changes in the numbered reports and documents of the report catalogue (a
// column of the edition table), each by its report number.
namespace core {

struct CatalogueRules
{
    // Documents printed with a page length of their own: report number, lines per page.
    QHash<int, int> pageLengths;
    // Documents shown on the screen instead of going to the printer.
    QList<int> onScreen;
    // Reports whose dialog shows the time pickers, to select by the time of day too.
    QList<int> timePickers;
};

} // namespace core
