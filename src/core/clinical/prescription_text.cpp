/*
 * Turns examination findings, advice, results and medicines into the texts of a prescription and
 * its history. For findings, the form picks a fixed set of rules, one loop writes the lines by
 * those rules, and examinationText joins them. The other texts grow in one string, with
 * startNewLine called before each piece.
 */
#include "prescription_text.h"

#include <core/text/text_format.h>

using namespace Qt::StringLiterals;

namespace core {

const ExaminationTextRules &examinationRules(ExaminationForm form)
{
    // The values are positional, in the field order of ExaminationTextRules, so a field added in
    // the middle there shifts them here. Being static, they can be handed out by reference.
    static const ExaminationTextRules pad{u"*  "_s, 4, 6, true, true, true, false};
    static const ExaminationTextRules stored{u"*"_s, 2, 4, false, false, false, false};
    static const ExaminationTextRules print{u"*"_s, 2, 4, false, false, true, true};
    switch (form) {
    case ExaminationForm::Pad:
        return pad;
    case ExaminationForm::Print:
        return print;
    case ExaminationForm::Stored:
    case ExaminationForm::History:
        break;
    }
    return stored;
}

QStringList examinationLines(const QList<ExaminationFinding> &findings, ExaminationForm form)
{
    const ExaminationTextRules &rules = examinationRules(form);
    QStringList lines;
    // Below a heading that was left out, the box starts with an empty line.
    const auto below = [&lines, &rules](const QString &line) {
        if (lines.isEmpty() && rules.headingsOnce)
            lines << QString();
        lines << line;
    };
    // With headingsOnce a row is compared with the last written row only: main codes A, A, B, A
    // give three headings, the last A getting its own again. Both start empty, so a first row with
    // an empty main code gets no heading.
    QString lastMain;
    QString lastSub;
    for (const auto &row : findings) {
        if (rules.needsFindingCode && !row.isFinding())
            continue;
        const bool newMain =
            !rules.headingsOnce || row.mainCode.compare(lastMain, Qt::CaseInsensitive) != 0;
        if (newMain)
            lines << rules.mainMark + row.mainName;
        const bool subShown = !rules.skipsEmptySub || !row.subName.trimmed().isEmpty();
        const bool newSub =
            !rules.headingsOnce || row.subCode.compare(lastSub, Qt::CaseInsensitive) != 0;
        if (subShown && newSub)
            below(QString(rules.subIndent, u' ') + row.subName);
        // The joining blank makes this " " even when both parts are empty, hence the trim in the
        // next test. The pad keeps such a row as a line of blanks.
        const QString finding = row.findingName + u' ' + row.fromWhen;
        if (!rules.skipsBlankFinding || !finding.trimmed().isEmpty())
            below(QString(rules.findingIndent, u' ') + finding);
        lastMain = row.mainCode;
        lastSub = row.subCode;
    }
    return lines;
}

QString examinationText(const QList<ExaminationFinding> &findings, ExaminationForm form)
{
    return examinationLines(findings, form).join(lineBreak);
}

// Text of nothing but blanks gets no break, so the next piece carries on in the same line; this
// keeps a leading empty line out of the result. For the advice "A", "", "B" the empty item still
// leaves an empty line between the two.
void startNewLine(QString &text)
{
    if (!trimBlanks(text).isEmpty())
        text += lineBreak;
}

QString adviceText(const QList<std::optional<QString>> &englishTexts)
{
    QString text;
    for (const auto &english : englishTexts) {
        if (!english)
            continue;
        startNewLine(text);
        text += *english;
    }
    return text;
}

QString historyResultsText(const QList<NamedResult> &tests, const QList<NamedResult> &checkups)
{
    QString text;
    for (const auto &list : {tests, checkups}) {
        for (const auto &item : list) {
            startNewLine(text);
            text += item.name + u": "_s + item.result;
        }
    }
    return text;
}

QString historyMedicineText(const QList<MedicineLine> &medicines)
{
    QString text;
    for (const auto &line : medicines) {
        startNewLine(text);
        text += line.medicine;
        startNewLine(text);
        // Taken at "Night" for "5" days with total "5.00", the line reads "     Night  (5 Days)
        // (5.00)".
        text += u"     "_s + line.whenToTake + u"  ("_s + line.days + u" Days)  ("_s + line.total
                + u')';
    }
    return text;
}

} // namespace core
