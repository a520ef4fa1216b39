/*
 * Moves a patient's particulars between database rows and the Patient struct, for tables that name
 * their columns differently. A PatientColumns value describes the table, and textMembers pairs its
 * names with the struct's members; reading, writing and the select list all go through that
 * pairing. Age is handled apart from it, because it is text in some tables and a number in others.
 * A select list made with a prefix must be read back with the same columns and prefix.
 */
#include "patient.h"

#include <core/text/conversions.h>

#include <QSqlRecord>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace core {

namespace {

namespace db = platform::db;

// The text members with their column names, in the order they are written.
QList<std::pair<QString, QString Patient::*>> textMembers(const PatientColumns &c)
{
    return {
        {c.salutation, &Patient::salutation},
        {c.name, &Patient::name},
        {c.agePeriod, &Patient::agePeriod},
        {c.sex, &Patient::sex},
        {c.fhName, &Patient::fhName},
        {c.phone, &Patient::phone},
        {c.nationality, &Patient::nationality},
        {c.add1, &Patient::add1},
        {c.add2, &Patient::add2},
        {c.add3, &Patient::add3},
        {c.pin, &Patient::pin},
    };
}

} // namespace

PatientColumns outdoorPatientColumns()
{
    // The default names are the outdoor ones; pin has an empty default, so these tables neither
    // read nor write it.
    return {};
}

PatientColumns consultationPatientColumns()
{
    PatientColumns columns;
    columns.nationality.clear();
    return columns;
}

PatientColumns indoorPatientColumns()
{
    PatientColumns columns;
    columns.phone = u"Phone"_s;
    columns.nationality.clear();
    columns.pin = u"Pin"_s;
    columns.numericAge = true;
    return columns;
}

// Finds each column's place once, through whichever lookup the caller supplies, so that read only
// fetches by number. Columns with an empty name are skipped, which leaves their members empty in
// the result.
template<typename IndexOf>
PatientReader::PatientReader(const PatientColumns &columns,
                             const QString &prefix,
                             const IndexOf &indexOf)
    : m_numericAge(columns.numericAge)
{
    for (const auto &[column, member] : textMembers(columns)) {
        if (!column.isEmpty())
            m_texts.append({indexOf(prefix + column), member});
    }
    if (!columns.age.isEmpty())
        m_age = indexOf(prefix + columns.age);
}

PatientReader::PatientReader(const QSqlRecord &record,
                             const PatientColumns &columns,
                             const QString &prefix)
    : PatientReader(
        columns, prefix, [&record](const QString &name) { return record.indexOf(name); })
{}

Patient PatientReader::read(const QSqlQuery &row) const
{
    Patient patient;
    for (const auto &[column, member] : m_texts)
        patient.*member = db::text(row, column);
    if (!m_age)
        return patient;
    if (m_numericAge) {
        const QVariant value = row.value(*m_age);
        patient.age = value.isNull() ? QString() : generalFormat(value.toDouble());
    } else {
        patient.age = db::text(row, *m_age);
    }
    return patient;
}

// Builds a new reader on each call and looks the names up in the row itself, which suits a single
// row. For many rows, a PatientReader kept across the loop avoids repeating the lookups.
Patient readPatient(const QSqlQuery &row, const PatientColumns &columns, const QString &prefix)
{
    return PatientReader(
               columns, prefix, [&row](const QString &name) { return db::fieldIndex(row, name); })
        .read(row);
}

Patient readPatient(const QSqlQuery &row,
                    const QSqlRecord &record,
                    const PatientColumns &columns,
                    const QString &prefix)
{
    return PatientReader(record, columns, prefix).read(row);
}

// Adds to the columns already in the row without checking for duplicates, so the caller must not
// have set a patient column itself. Age goes last, after the text columns.
void appendPatient(db::ColumnValues &row, const Patient &patient, const PatientColumns &columns)
{
    for (const auto &[column, member] : textMembers(columns)) {
        if (!column.isEmpty())
            row.append({column, patient.*member});
    }
    if (!columns.age.isEmpty())
        row.append(
            {columns.age, columns.numericAge ? QVariant(Val(patient.age)) : QVariant(patient.age)});
}

db::ColumnValues patientValues(const Patient &patient, const PatientColumns &columns)
{
    db::ColumnValues row;
    appendPatient(row, patient, columns);
    return row;
}

// With alias "a" and prefix "p_", the list runs from a.Salutation AS p_Salutation to a.Age AS
// p_Age. The renaming keeps columns apart when a join brings in another table with the same names.
QString
patientSelectList(const PatientColumns &columns, const QString &alias, const QString &prefix)
{
    QStringList names;
    for (const auto &[column, member] : textMembers(columns))
        names << column;
    names << columns.age;
    QStringList list;
    for (const QString &name : std::as_const(names)) {
        if (name.isEmpty())
            continue;
        QString item = alias.isEmpty() ? name : alias + u'.' + name;
        if (!prefix.isEmpty())
            item += u" AS "_s + prefix + name;
        list << item;
    }
    return list.join(u", "_s);
}

// Works on a copy, so members not assigned here stay as typed. The names are not trimmed, unlike
// age, phone and nationality. For the sex, "Male" and "male" both become "M", and an empty text
// stays empty.
Patient storedPatient(const Patient &typed, bool namesInCapitals)
{
    Patient stored = typed;
    if (namesInCapitals) {
        stored.name = typed.name.toUpper();
        stored.fhName = typed.fhName.toUpper();
    }
    stored.age = typed.age.trimmed();
    stored.phone = typed.phone.trimmed();
    stored.nationality = typed.nationality.trimmed();
    stored.sex = typed.sex.left(1).toUpper();
    return stored;
}

// Undoes the shortening in storedPatient for the two known letters. The comparison is exact, so a
// small "f" is shown as it is.
QString sexEntry(const QString &letter)
{
    if (letter == u"F")
        return u"Female"_s;
    if (letter == u"M")
        return u"Male"_s;
    return letter;
}

QString patientName(const Patient &patient, const NameStyle &style)
{
    return patientName(patient.salutation, patient.name, patient.fhName, style);
}

QString ageText(const Patient &patient, AgeStyle style)
{
    return ageText(patient.age, patient.agePeriod, style);
}

} // namespace core
