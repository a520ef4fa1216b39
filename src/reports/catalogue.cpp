#include "catalogue.h"

#include "report_families.h"

namespace reports {

CatalogueEntry CatalogueEntry::direct(const QString &directFile) const
{
    CatalogueEntry copy = *this;
    copy.kind = ReportKind::DirectDialog;
    copy.directFileName = directFile;
    return copy;
}

CatalogueEntry CatalogueEntry::withPageLength(int length,
                                              const QList<EditionValue> &inEdition) const
{
    CatalogueEntry copy = *this;
    copy.pageLength = length;
    copy.pageLengthInEdition = inEdition;
    return copy;
}

CatalogueEntry CatalogueEntry::onScreenIn(const QList<int> &editions) const
{
    CatalogueEntry copy = *this;
    copy.screenInEditions = editions;
    return copy;
}

CatalogueEntry CatalogueEntry::onScreen() const
{
    CatalogueEntry copy = *this;
    copy.destination = Destination::Screen;
    return copy;
}

CatalogueEntry CatalogueEntry::hidingCaller() const
{
    CatalogueEntry copy = *this;
    copy.hidesCaller = true;
    return copy;
}

CatalogueEntry CatalogueEntry::withEngineTwin() const
{
    CatalogueEntry copy = *this;
    copy.hasEngineTwin = true;
    return copy;
}

CatalogueEntry CatalogueEntry::expense() const
{
    CatalogueEntry copy = *this;
    copy.expenseHeads = true;
    return copy;
}

CatalogueEntry CatalogueEntry::analysing(const QString &table) const
{
    CatalogueEntry copy = *this;
    copy.analysisTable = table;
    return copy;
}

CatalogueEntry CatalogueEntry::timePickersIn(const QList<int> &editions) const
{
    CatalogueEntry copy = *this;
    copy.timePickersInEditions = editions;
    return copy;
}

int CatalogueEntry::pageLengthFor(int edition, int generalLength) const
{
    for (const EditionValue &value : pageLengthInEdition) {
        if (value.edition == edition)
            return value.value;
    }
    return pageLength > 0 ? pageLength : generalLength;
}

Destination CatalogueEntry::documentDestination(int edition) const
{
    return screenInEditions.contains(edition) ? Destination::Screen : destination;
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
    return families().entry(number);
}

} // namespace reports
