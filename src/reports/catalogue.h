#pragma once

#include <reports/engine/request.h>

#include <QList>
#include <QString>
#include <QStringList>

// The numbered text reports and documents as data: what the dispatcher needs to ask for one.
namespace reports {

enum class ReportKind {
    Dialog,       // a parameter dialog chooses dates, items and the destination
    DirectDialog, // a dialog report that can also run without its dialog, for given dates
    Document,     // printed for the record on the calling window, without a dialog
};

struct CatalogueEntry
{
    int number = 0;
    ReportKind kind = ReportKind::Dialog;
    QString menuItem;       // the Report menu command that asks for it, as the menu shows it
    QString caption;        // the caption of its dialog
    QString dialog;         // the dialog form
    QString fileName;       // written anew in the home folder by every run
    QString directFileName; // written instead when run without its dialog; empty: fileName
    // Documents: lines per page (0: the general length) and where they go, unless the edition
    // has its own for the number (its row's catalogue rules).
    int pageLength = 0;
    Destination destination = Destination::Printer;
    bool hidesCaller = false;   // the calling window hides while the document prints
    bool hasEngineTwin = false; // made by the report engine unless receipts go to the raw printer
    // Set on the dialog before it shows.
    bool expenseHeads = false;
    QString analysisTable;
    // The facility codes whose view right a run without the menu needs (the Report menu
    // command of the report asks its own code).
    QStringList rights;

    CatalogueEntry direct(const QString &directFile = {}) const;
    CatalogueEntry onScreen() const; // in every edition
    CatalogueEntry hidingCaller() const;
    CatalogueEntry withEngineTwin() const;
    CatalogueEntry expense() const;
    CatalogueEntry analysing(const QString &table) const;
    CatalogueEntry governedBy(const QStringList &codes) const;

    int pageLengthFor(int edition, int generalLength) const;
    Destination documentDestination(int edition) const;
    bool showsTimePickers(int edition) const; // on its dialog, to select by the time of day
};

CatalogueEntry dialogReport(int number,
                            const QString &menuItem,
                            const QString &caption,
                            const QString &dialog,
                            const QString &fileName);
CatalogueEntry document(int number, const QString &fileName, int pageLength);

// The entry of a number; nullptr for a number that is not in the catalogue.
const CatalogueEntry *findReport(int number);
// Whether the logged-in user may run the report of a number (asked afresh each time).
bool mayRunReport(int number);

} // namespace reports
