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

// A new dialog for a catalogue entry, set up before it shows: the entry's caption, the table it
// lists, the heads it offers and, where the entry asks for it in the edition, the time pickers.
// nullptr for a form that is no report dialog.
ReportDialogFrame *makeReportDialog(const CatalogueEntry &entry, int edition, QWidget *parent);

} // namespace reports
