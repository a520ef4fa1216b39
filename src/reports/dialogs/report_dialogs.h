#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace core {
class WindowRegistry;
}

namespace reports {

class ReportDialogFrame;
struct CatalogueEntry;

// The report dialogs of the text reports, each a configuration of the selection-list or the
// criteria dialog: registers them as windows and installs each as the dispatcher's dialog of
// its form.
void registerReportDialogs(core::WindowRegistry &registry);

// The dialog forms that the dispatcher shows.
QStringList reportDialogForms();

// A new dialog of the named form (a selection list, the tick list "frmRptList" or a criteria
// dialog) with its own caption, for openers that read it themselves; nullptr for another form.
ReportDialogFrame *newReportDialog(const QString &form, QWidget *parent = nullptr);

// A new dialog for a catalogue entry, set up before it shows: the entry's caption, the table it
// lists, the heads it offers and, where the entry asks for it in the edition, the time pickers.
// nullptr for a form that is no report dialog.
ReportDialogFrame *makeReportDialog(const CatalogueEntry &entry, int edition, QWidget *parent);

} // namespace reports
