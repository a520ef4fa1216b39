#pragma once

#include <core/text/money.h>

#include <QList>
#include <QString>
#include <QStringList>

// The rules of a voucher's lines as the grid holds them, apart from the grid.
namespace accounts {

// One line of the grid: the head's name and code, the description and the amount as shown.
struct TypedLine
{
    QString head;
    QString description;
    QString amount;
    QString code;
    QString slNo;

    // Nothing typed: no head, no description, no amount.
    bool isEmpty() const { return head.isEmpty() && description.isEmpty() && amount.isEmpty(); }
    bool operator==(const TypedLine &) const = default;
};

// The lines after the one at `row` is deleted: each line from there down takes the one below it
// as far as the first empty line, the last line is emptied, and the number of lines stays. An
// empty line deletes nothing.
QList<TypedLine> withoutLine(QList<TypedLine> lines, int row);

// The sum of the amounts in fixed point, each read by its leading number (a text that is none
// counts 0).
core::Money voucherTotal(const QStringList &amounts);

// Why the lines cannot be saved: the first line (counted from 0) that has a description or an
// amount but no head, or -1; and whether any line has a head.
struct LineCheck
{
    int headless = -1;
    bool anyHead = false;
};
LineCheck checkLines(const QList<TypedLine> &lines);

} // namespace accounts
