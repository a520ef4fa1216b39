#pragma once

#include <kit/data_combo.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The doctor's waiting list: today's consultation lines of one doctor not yet shown to him.
namespace views {

// The consultants by name, as the waiting list's doctor list shows them.
QList<kit::DataCombo::Row> consultants(const QSqlDatabase &db);

// One consultation line waiting: the visit's name, its yearly serial, the line's financial
// year (the working date's year when it has none) and the visit's code.
struct WaitingLine
{
    QString name;
    QString serial;
    QString year;
    QString visitCode;
    bool operator==(const WaitingLine &) const = default;
};

// The doctor's consultation lines not yet shown to him, of the visits of the day in the
// current financial year, by the serial's number; a visit with two such lines is listed twice.
QList<WaitingLine> waitingLines(const QSqlDatabase &db,
                                const QString &doctorCode,
                                const QDate &day,
                                const QString &currentYear);

} // namespace views
