/*
 * Writes registrations, drawing their numbers at the moment of saving. For each added row, write
 * draws a Code, and an ID as well if the row still holds the proposal set beforehand; it puts them
 * into a copy of the changes, saves all rows and returns the drawn codes. Changed rows pass
 * through with their numbers untouched.
 */
#include "registration_source.h"

#include <core/data/master_store.h>
#include <core/data/registration_numbers.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

namespace {

const QString codeColumn = u"Code"_s;
const QString idColumn = u"RegistrationNo"_s;

// Sets a column of a pending row, adding it when the row has no value for it.
void setColumn(core::MasterRowChange &row, const QString &column, const QVariant &value)
{
    for (qsizetype at = 0; at < row.columns.size(); ++at) {
        if (row.columns.at(at).compare(column, Qt::CaseInsensitive) == 0) {
            row.values[at] = value;
            return;
        }
    }
    row.columns << column;
    row.values << value;
}

QString columnValue(const core::MasterRowChange &row, const QString &column)
{
    for (qsizetype at = 0; at < row.columns.size(); ++at) {
        if (row.columns.at(at).compare(column, Qt::CaseInsensitive) == 0)
            return row.values.at(at).toString();
    }
    return {};
}

} // namespace

RegistrationSource::RegistrationSource(QObject *parent)
    : MasterTableSource(core::masterStatement, parent)
{}

QStringList RegistrationSource::write(const QList<core::MasterRowChange> &changes)
{
    const QSqlDatabase &db = database();
    // The number draws and the row writes share this transaction, so they are committed together.
    db::Transaction transaction(db);
    QList<core::MasterRowChange> rows = changes;
    QStringList drawn;
    for (core::MasterRowChange &row : rows) {
        if (!row.added)
            continue;
        QString id = columnValue(row, idColumn);
        // The comparison is on the exact text. With 57 proposed, a row holding 57 gets a drawn
        // number, while 57A is written as typed.
        const bool drawsId = id == m_proposedId;
        QList<db::SerialDraw> draws{core::registrationCodeDraw()};
        if (drawsId)
            draws << core::registrationNoDraw();
        const QList<qint64> numbers = db::nextSerials(db, draws);
        // Results are read in the order of the draws: the Code is at 0, and the ID is at 1 only
        // when it was asked for.
        const QString code = QString::number(numbers.at(0));
        setColumn(row, codeColumn, code);
        if (drawsId) {
            id = QString::number(numbers.at(1));
            setColumn(row, idColumn, id);
        }
        drawn << code;
        m_writtenId = id;
    }
    core::saveMasterRows(db, u"Registration"_s, codeColumn, false, rows);
    transaction.commit();
    return drawn;
}

} // namespace masters
