#pragma once

#include <core/registry/document_layouts.h>
#include <core/text/money.h>

#include <QString>

// The pieces the printed documents make their lines of. A text is cut to its column; a number
// never is: it widens its line rather than lose a digit.
namespace reports {

class PageWriter;

namespace doc {

// The text and blanks up to the width, cut when longer.
QString pad(const QString &text, int width);
// Blanks and the text, never cut.
QString right(const QString &text, int width);
// The trimmed text centred in the width; with keepBlanks the text as it stands.
QString centred(const QString &text, int width, bool keepBlanks = false);
// Two decimals, right-aligned.
QString amount(core::Money value, int width);
// A whole number (halves away from zero), right-aligned.
QString whole(core::Money value, int width);
QString whole(qint64 value, int width);
QString blanks(int count);
QString dashes(int count);
// Day, month and year as stored, joined with "/".
QString joinedDate(const QString &day, const QString &month, const QString &year);
// The closing remark of the editions whose bills are signed for the hospital.
QString satisfactionRemark();
// "(In words) Rupees ", the words of the whole rupees and " Only".
QString inWords(core::Money value);

// The edition's layouts of the documents, and whether it prints two copies side by side.
const core::DocumentLayouts &layouts(const PageWriter &writer);
bool twoCopies(const PageWriter &writer);
// The left copy, two blanks and the right copy.
QString twice(const QString &left, const QString &right);
QString twice(const QString &copy);
// The reverse feed (its default count) before a document, and the empty line after it.
void feedBack(PageWriter &writer, core::DocumentLayouts::Feed feed);
// The hospital's name, emphasised, and its address lines, each centred in the page width
// twice side by side.
void twoCopyNames(PageWriter &writer);

// The printer codes of the run's channel: empty unless it is the raw printer.
class Codes
{
public:
    explicit Codes(const PageWriter &writer);
    QString operator()(const QString &code) const;
    // The text between the codes of on and off.
    QString around(const QString &on, const QString &text, const QString &off) const;

private:
    bool m_printer;
};

} // namespace doc

} // namespace reports
