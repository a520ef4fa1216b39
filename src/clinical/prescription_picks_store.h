#pragma once

#include "prescription_store.h"

#include <core/clinical/checkup_values.h>
#include <kit/lines/offers_store.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// What the pad's dialogs read of the clinical and medicine masters and of the patient's other
// visits.
namespace clinical {

// A check-up's value ranges and whether one reading holds two values (AllowedValues 2).
struct CheckupRanges
{
    QList<core::ValueRange> ranges;
    bool twoValues = false;
};
// The check-up of the code; nullopt when the master has no such row. A range field that holds
// nothing cannot be read as a number: that is an error (94).
std::optional<CheckupRanges> checkupRanges(const QSqlDatabase &db, const QString &code);

// The diagnoses and the advice a pick list offers, by name.
QList<kit::Offer> diagnosisOffers(const QSqlDatabase &db);
QList<kit::Offer> adviceOffers(const QSqlDatabase &db);

// A finding of the examination dialog's list, as the master holds it.
struct FindingRow
{
    bool left = false;
    QString name;
    bool right = false;
    QString code;
    QString examinationCode;
    QString subCode;
};
// The examinations, and the sub-examinations of one, by name (code and name).
QList<CodeName> examinations(const QSqlDatabase &db);
QList<CodeName> subExaminations(const QSqlDatabase &db, const QString &examinationCode);
// The from-when words by name.
QStringList fromWhenWords(const QSqlDatabase &db);
// The findings of the examination under the sub-examination, or under none when subCode is
// empty (a finding whose sub-examination code is blank), by name.
QList<FindingRow>
findings(const QSqlDatabase &db, const QString &examinationCode, const QString &subCode);

// The daily quantity of a when-to-take instruction; 0 when there is none.
double qtyInOneDay(const QSqlDatabase &db, const QString &whenCode);
// The medicines of the patient's newest other visit (by date, even one later than this one),
// their names as the masters give them now; none when the visit has no other.
QList<core::MedicineLine> lastPrescription(const QSqlDatabase &db, const QString &visitCode);

} // namespace clinical
