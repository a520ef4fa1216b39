#pragma once

#include "register_feeders.h"

#include <QSqlDatabase>

class QWidget;

// The analysis and statement feeders: each writes the lines of its report into crptFields, for
// the period and the rows ticked in its dialog, and opens a new register window over them. One
// feeder, configured by a row per report.
namespace reports {

struct ReportRequest;

enum class AnalysisFeeder {
    Sex,                     // the visits by sex
    Age,                     // the visits in an age range
    Address,                 // the visits by first address line
    Disease,                 // the visits by disease
    ReferredByDay,           // the referred visits and admissions, numbered by day
    ReferredByDoctor,        // ... numbered by doctor
    CentreInvestigations,    // the investigations charged to the diagnostic centres
    CentreLabInvestigations, // ... on the lab visits
    CategoryInvestigations,  // the investigations by category
    CategoryVaccinations,    // the vaccinations by vaccine
    PatientCountByMonth,     // the visits and admissions of each month of the financial year
};

// Writes the report's lines for the request (its period, its ticked rows or age range, its
// financial year), all of them or (on a failure, which throws) none.
FedRegister
feedAnalysis(const QSqlDatabase &db, AnalysisFeeder feeder, const ReportRequest &request);

// The name a feeder's failure is told under.
QString feederName(AnalysisFeeder feeder);

// Feeds the report on the program's connection and shows a new register window over its lines.
// A failure is told in the common error box under the feeder's name, and no window opens; the
// window opened otherwise.
QWidget *runAnalysisFeeder(AnalysisFeeder feeder, const ReportRequest &request);

// The menu commands' entry points, given what the dialog was left with.
QWidget *visitsBySex(const ReportRequest &request);
QWidget *visitsByAge(const ReportRequest &request);
QWidget *visitsByAddress(const ReportRequest &request);
QWidget *visitsByDisease(const ReportRequest &request);
QWidget *referralsByDay(const ReportRequest &request);
QWidget *referralsByDoctor(const ReportRequest &request);
QWidget *centreInvestigations(const ReportRequest &request);
QWidget *centreLabInvestigations(const ReportRequest &request);
QWidget *investigationsByCategory(const ReportRequest &request);
QWidget *vaccinationsByVaccine(const ReportRequest &request);
// The counts of the current financial year: no dialog.
QWidget *patientCountByMonth();

} // namespace reports
