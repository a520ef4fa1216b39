/*
 * Makes the catalogue's entries and answers questions about them. A row starts from dialogReport()
 * or document() and is refined by chained calls, each of which returns a changed copy and leaves
 * the entry it was called on alone. Rules of the edition are looked up by the entry's number when
 * a page length, a destination or the time pickers are asked for. Finding an entry and checking
 * its rights both go through the report registry.
 */
#include "catalogue.h"

#include "report_families.h"

#include <core/registry/editions.h>
#include <core/session/rights.h>
#include <reports/engine/copy_with.h>

namespace reports {

CatalogueEntry CatalogueEntry::direct(const QString &directFile) const
{
    CatalogueEntry copy = *this;
    copy.kind = ReportKind::DirectDialog;
    copy.directFileName = directFile;
    return copy;
}

CatalogueEntry CatalogueEntry::onScreen() const
{
    return copyWith(*this, &CatalogueEntry::destination, Destination::Screen);
}

CatalogueEntry CatalogueEntry::hidingCaller() const
{
    return copyWith(*this, &CatalogueEntry::hidesCaller, true);
}

CatalogueEntry CatalogueEntry::withEngineTwin() const
{
    return copyWith(*this, &CatalogueEntry::hasEngineTwin, true);
}

CatalogueEntry CatalogueEntry::expense() const
{
    return copyWith(*this, &CatalogueEntry::expenseHeads, true);
}

CatalogueEntry CatalogueEntry::analysing(const QString &table) const
{
    return copyWith(*this, &CatalogueEntry::analysisTable, table);
}

CatalogueEntry CatalogueEntry::governedBy(const QStringList &codes) const
{
    return copyWith(*this, &CatalogueEntry::rights, codes);
}

int CatalogueEntry::pageLengthFor(int edition, int generalLength) const
{
    // The edition's own length for the number wins, then the entry's, then the general one. With
    // no own length, an entry at 0 and a general length of 60 give 60; an own length is returned
    // as it stands, without a check for 0.
    const QHash<int, int> &own = core::edition(edition).catalogue.pageLengths;
    if (const auto found = own.constFind(number); found != own.cend())
        return *found;
    return pageLength > 0 ? pageLength : generalLength;
}

Destination CatalogueEntry::documentDestination(int edition) const
{
    // The edition's list can only turn a document to the screen; an entry already set to Screen
    // stays there when its number is not listed.
    return core::edition(edition).catalogue.onScreen.contains(number) ? Destination::Screen
                                                                      : destination;
}

bool CatalogueEntry::showsTimePickers(int edition) const
{
    return core::edition(edition).catalogue.timePickers.contains(number);
}

CatalogueEntry dialogReport(int number,
                            const QString &menuItem,
                            const QString &caption,
                            const QString &dialog,
                            const QString &fileName)
{
    CatalogueEntry entry;
    entry.number = number;
    entry.menuItem = menuItem;
    entry.caption = caption;
    entry.dialog = dialog;
    entry.fileName = fileName;
    return entry;
}

CatalogueEntry document(int number, const QString &fileName, int pageLength)
{
    CatalogueEntry entry;
    entry.number = number;
    entry.kind = ReportKind::Document;
    entry.fileName = fileName;
    entry.pageLength = pageLength;
    return entry;
}

const CatalogueEntry *findReport(int number)
{
    // The result points into the registry's record, so the caller does not own it.
    const ReportRecord *found = reportRegistry().find(number);
    return found ? &found->entry : nullptr;
}

bool mayRunReport(int number)
{
    const CatalogueEntry *entry = findReport(number);
    // An unknown number is refused, whereas a known one without codes is open to every user.
    if (!entry)
        return false;
    if (entry->rights.isEmpty())
        return true;
    // All the codes are needed, not just one: with codes A and B of which only A is usable, the
    // answer is false.
    const QSet<QString> usable = core::rights().usable(entry->rights);
    return std::all_of(entry->rights.cbegin(),
                       entry->rights.cend(),
                       [&usable](const QString &code) { return usable.contains(code); });
}

} // namespace reports
