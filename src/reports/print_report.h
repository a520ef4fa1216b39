#pragma once

#include <reports/engine/request.h>

#include <QDate>

#include <functional>
#include <optional>

class QWidget;

namespace reports {

struct CatalogueEntry;

// The period of a report run without its dialog (the day-collection panel's day).
struct DirectPeriod
{
    QDate from;
    QDate to;
};

// Asks for a numbered report or document. A dialog report shows its parameter dialog and, when
// the user chose Screen or Printer, runs; a direct-capable report given a period runs for it on
// the screen without the dialog; a document prints for the record on the calling window, which
// hides meanwhile where the catalogue says so and is always shown again. A number that is not
// in the catalogue does nothing.
void PrintReport(int reportNumber,
                 QWidget *callingForm = nullptr,
                 const std::optional<DirectPeriod> &direct = std::nullopt);

// Prints a document for the stored record of its key and financial year, with or without a
// window: the few documents that print what their window shows take those fields from
// `callingForm` when it gives them, the others read everything from the record.
void PrintDocument(int reportNumber, const core::DocumentKey &key, QWidget *callingForm = nullptr);
// Prints a document kept without a financial year (the older receipt forms' receipts, documents
// 1 and 2) for the receipt of that number: always the fixed-pitch document, whatever the
// receipt printer switch says.
void PrintYearlessDocument(int reportNumber, const QString &number, QWidget *callingForm = nullptr);

// A report's parameter dialog: shows modally with the entry's caption and settings, fills the
// request (period, choices, destination) and returns false when the user closed it. The
// module installs its dialogs when it registers its windows; a form without an installed
// dialog runs its reports with the dialog's defaults on the screen.
using ReportDialog = std::function<bool(const CatalogueEntry &, ReportRequest &, QWidget *parent)>;
void setReportDialog(const QString &dialogForm, const ReportDialog &dialog); // empty: removes
ReportDialog reportDialog(const QString &dialogForm);

// The report-engine documents that stand in for the fixed-pitch ones while receipts do not go
// to the raw printer. Until installed, the fixed-pitch document prints.
using EngineTwin = std::function<void(int reportNumber, QWidget *callingForm)>;
void setEngineTwin(const EngineTwin &twin);
// The same, given the whole request (the stored document's key and year among it).
using EngineDocuments = std::function<void(const ReportRequest &request)>;
void setEngineDocuments(const EngineDocuments &documents);

} // namespace reports
