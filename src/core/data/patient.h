#pragma once

#include <core/text/patient_texts.h>
#include <platform/db/query.h>

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QSqlRecord;

// The patient's particulars as every table that keeps a patient stores them, with one reader and
// one writer over a table's own column names.
namespace core {

struct Patient
{
    QString salutation;
    QString name;
    QString agePeriod; // "Years", "Months" or "Days"
    QString age;       // as typed; a table with a numeric age reads back its general format
    QString sex;       // as stored ("M"/"F"), or the chosen entry ("Male") where a desk shows it
    QString fhName;    // father's or husband's name
    QString phone;
    QString nationality;
    QString add1;
    QString add2;
    QString add3;
    QString pin;
};

// The names a kind of table gives the patient's columns. An empty name: the table has no such
// column, which is then neither read (the member stays empty) nor written.
struct PatientColumns
{
    QString salutation = QStringLiteral("Salutation");
    QString name = QStringLiteral("Name");
    QString agePeriod = QStringLiteral("AgePeriod");
    QString age = QStringLiteral("Age");
    QString sex = QStringLiteral("Sex");
    QString fhName = QStringLiteral("FHName");
    QString phone = QStringLiteral("PhoneNo");
    QString nationality = QStringLiteral("Nationality");
    QString add1 = QStringLiteral("Add1");
    QString add2 = QStringLiteral("Add2");
    QString add3 = QStringLiteral("Add3");
    QString pin;
    bool numericAge = false; // Age is a number column
};

// The outdoor visit tables and Registration: PhoneNo and Nationality, the age as text.
PatientColumns outdoorPatientColumns();
// The consultation desk's visits: as the outdoor ones, without Nationality.
PatientColumns consultationPatientColumns();
// The stay (Indoor): Phone and Pin, no Nationality, the age a number.
PatientColumns indoorPatientColumns();

// The patient of a query row, read by the columns' names; `prefix` goes before every name (a
// select list that renamed the columns, see patientSelectList). Null reads as "".
Patient
readPatient(const QSqlQuery &row, const PatientColumns &columns, const QString &prefix = QString());
// ... with the names looked up in the result's record, taken once for all its rows (a record is
// built afresh on every call of QSqlQuery::record()).
Patient readPatient(const QSqlQuery &row,
                    const QSqlRecord &record,
                    const PatientColumns &columns,
                    const QString &prefix = QString());

// The patient of every row of one result, its columns' places found once in the result's record:
// for results of thousands of rows.
class PatientReader
{
public:
    PatientReader(const QSqlRecord &record,
                  const PatientColumns &columns,
                  const QString &prefix = QString());

    Patient read(const QSqlQuery &row) const;

private:
    template<typename IndexOf>
    PatientReader(const PatientColumns &columns, const QString &prefix, const IndexOf &indexOf);
    friend Patient readPatient(const QSqlQuery &, const PatientColumns &, const QString &);

    QList<std::pair<int, QString Patient::*>> m_texts;
    std::optional<int> m_age; // no value: the table has no age column
    bool m_numericAge = false;
};

// The patient's columns appended to a row to insert or update. Text is never written as Null;
// a numeric age is written as the number at the start of the text (0 when none).
void appendPatient(platform::db::ColumnValues &row,
                   const Patient &patient,
                   const PatientColumns &columns);
platform::db::ColumnValues patientValues(const Patient &patient, const PatientColumns &columns);

// "a.Salutation, a.Name, ..." for a select list: the table's patient columns, each qualified by
// `alias` when given, and renamed to prefix+name when `prefix` is given (for readPatient).
QString patientSelectList(const PatientColumns &columns,
                          const QString &alias = QString(),
                          const QString &prefix = QString());

// The patient as an outdoor desk stores it: names in capitals (or, where the desk keeps them so,
// as typed), age, phone and nationality without surrounding blanks, the sex as its first letter
// in capitals; address lines as typed.
Patient storedPatient(const Patient &typed, bool namesInCapitals = true);
// The entry shown for a stored sex letter: "Female" for F, "Male" for M, else the text itself.
QString sexEntry(const QString &letter);

// The patient's name and age as the printed documents join them (see patient_texts.h).
QString patientName(const Patient &patient, const NameStyle &style);
QString ageText(const Patient &patient, AgeStyle style);

} // namespace core
