/*
 * Builds the lines at the top of a report page. A Piece pairs a text with its width, pieceText
 * lays it out and headLine joins the results with bars; periodHeader and listHeader assemble a
 * whole PageSetup, whose header lines print in list order.
 */
#include "page_header.h"

#include <core/text/text_format.h>

using namespace Qt::StringLiterals;

namespace reports {

Piece centred(int width, const QString &text)
{
    return {Piece::Kind::Centred, width, text};
}

Piece left(int width, const QString &text)
{
    return {Piece::Kind::Left, width, text};
}

Piece right(int width, const QString &text)
{
    return {Piece::Kind::Right, width, text};
}

Piece blankPiece(int width)
{
    return {Piece::Kind::Blanks, width, {}};
}

Piece plain(const QString &text)
{
    // The width of 0 is not read: pieceText gives a Plain text back as it stands.
    return {Piece::Kind::Plain, 0, text};
}

QString pieceText(const Piece &piece)
{
    switch (piece.kind) {
    case Piece::Kind::Centred:
        return core::strCenter(piece.text, piece.width, false);
    case Piece::Kind::Left:
        return core::PadString(piece.text, piece.width);
    case Piece::Kind::Right:
        return core::StrAlign(piece.text, piece.width, u"R"_s);
    case Piece::Kind::Blanks:
        // A negative width counts as 0 and gives an empty text.
        return QString(qMax(piece.width, 0), u' ');
    case Piece::Kind::Plain:
        break;
    }
    return piece.text;
}

// Two plain pieces "A" and "B" give "A|B|", or "A|B" when lastBar is false.
QString headLine(const QList<Piece> &pieces, bool lastBar)
{
    QString line;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        line += pieceText(pieces.at(i));
        if (lastBar || i + 1 < pieces.size())
            line += u'|';
    }
    return line;
}

PageSetup periodHeader(
    int width, const QString &title, Period period, const QString &heads, const HeaderInput &input)
{
    // Stored apart from the header lines too, because reports print the rule again between their
    // rows.
    const QString rule(width, u'-');
    const QString shown =
        period == Period::First ? input.first : input.first + u" To "_s + input.second;
    return {width,
            rule,
            {core::strCenter(title, width, false),
             core::strCenter(shown, width, false),
             rule,
             heads,
             rule}};
}

PageSetup listHeader(int width, const QString &title, const QString &heads)
{
    const QString rule(width, u'-');
    return {width, rule, {core::strCenter(title, width, false), rule, heads, rule}};
}

} // namespace reports
