#pragma once

#include <kit/master_form_store.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The SQL of the medicine masters beyond what their data sources do.
namespace masters {

// Code and name of every row of a code list, in the order of a column; both named in code.
QList<kit::CodeName>
readCodeNames(const QSqlDatabase &db, const QString &table, const QString &orderColumn);

// One stored line of a medicine's composition.
struct CompositionLine
{
    QString compoundCode;    // MCompoundCode
    QString measurementCode; // CQtyCode
    double qty = 0;
    QString name;        // the compound's name as the line showed it
    QString measurement; // the measurement's name as the line showed it
    int slNo = 0;        // the line's row in the grid

    friend bool operator==(const CompositionLine &, const CompositionLine &) = default;
};

// The medicine's lines in the order of SlNo.
QList<CompositionLine> readComposition(const QSqlDatabase &db, const QString &medicineCode);
// Replaces every line of the medicine by the given ones, inside the caller's transaction.
void replaceComposition(const QSqlDatabase &db,
                        const QString &medicineCode,
                        const QList<CompositionLine> &lines);

} // namespace masters
