#pragma once

#include "page_writer.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The page headers of the numbered reports: each number has an entry that sets the page
// width, the rule and the header lines from the two texts the run gives it (a period, a key,
// the column heads of a report whose columns vary).
namespace reports {

struct HeaderInput
{
    QString first;
    QString second;
    bool toPrinter = false; // the codes of the raw printer go into the lines
    int edition = 0;
    QDate today;
    QSqlDatabase db; // for the few headers whose width follows stored rows
};

using HeaderEntry = std::function<PageSetup(const HeaderInput &)>;

// One piece of a header line.
struct Piece
{
    enum class Kind { Centred, Left, Right, Blanks, Plain };
    Kind kind = Kind::Plain;
    int width = 0;
    QString text;
};

// The trimmed text centred in n columns, whole when longer.
Piece centred(int width, const QString &text);
// The text and blanks up to n columns, cut when longer.
Piece left(int width, const QString &text);
// Blanks and the text, n columns, whole when longer.
Piece right(int width, const QString &text);
Piece blankPiece(int width);
Piece plain(const QString &text);

QString pieceText(const Piece &piece);
// The pieces joined, each followed by a bar; without the last bar when lastBar is false.
QString headLine(const QList<Piece> &pieces, bool lastBar = true);

enum class Period { First, FirstToSecond };

// Title centred, period centred, rule, column heads, rule.
PageSetup periodHeader(
    int width, const QString &title, Period period, const QString &heads, const HeaderInput &input);
// Title centred, rule, column heads, rule (the lists).
PageSetup listHeader(int width, const QString &title, const QString &heads);

} // namespace reports
