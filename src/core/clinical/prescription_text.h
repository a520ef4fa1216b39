#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The texts a prescription is shown and printed as. Lines of a text are joined by a carriage
// return alone (character 13, no line feed), so that free text typed on the pad comes back as
// it was typed.
namespace core {

inline constexpr QChar lineBreak = QChar(13);

// One medicine line of a prescription, as the pad, the medicine dialogs and the save hold it.
struct MedicineLine
{
    QString serial;     // "1", "2", ...
    QString medicine;   // Medicine.Name
    QString whenToTake; // MedicineProcessWhen.Name
    QString days;       // as typed
    QString total;      // with two decimals
    QString medicineCode;
    QString whenToTakeCode;

    bool isMedicine() const { return !medicineCode.trimmed().isEmpty(); }
    bool operator==(const MedicineLine &) const = default;
};

// One examination finding with the names of its examination, sub-examination and finding.
struct ExaminationFinding
{
    QString mainCode;
    QString subCode;
    QString findingCode;
    QString fromWhen;
    QString findingName;
    QString mainName;
    QString subName; // empty for a finding under no sub-examination

    bool isFinding() const { return !findingCode.trimmed().isEmpty(); }
    bool operator==(const ExaminationFinding &) const = default;
};

// Where an examination text is shown: each place writes the findings in its own form.
enum class ExaminationForm {
    Pad,     // the pad's box: headings once per run of one examination, indented 0/4/6
    Stored,  // the stored findings shown as they are: every row its own headings, 0/2/4
    History, // the history window, as Stored
    Print,   // the printed prescription: empty sub-examination and blank finding lines left out
};

// How one form writes a finding's three lines.
struct ExaminationTextRules
{
    QString mainMark;               // before the examination's name
    int subIndent = 0;              // spaces before the sub-examination's name
    int findingIndent = 0;          // spaces before the finding's name
    bool headingsOnce = false;      // an examination or sub-examination repeated is not repeated
    bool needsFindingCode = false;  // a row without a finding code is no finding
    bool skipsEmptySub = false;     // no sub-examination line for an empty name
    bool skipsBlankFinding = false; // no finding line when it is blank
};

const ExaminationTextRules &examinationRules(ExaminationForm form);

// The lines of the findings in the form.
QStringList examinationLines(const QList<ExaminationFinding> &findings, ExaminationForm form);
QString examinationText(const QList<ExaminationFinding> &findings, ExaminationForm form);

// The advice box: the English texts of the advice items in order, one a line; nullopt for an
// item whose advice no longer exists (it gives no line).
QString adviceText(const QList<std::optional<QString>> &englishTexts);

// A test or check-up result of the history: its name and result.
struct NamedResult
{
    QString name;
    QString result;
};

// The history's texts of one visit: the tests, then the check-ups, "name: result" a line; the
// medicines, each as its name and its timing line.
QString historyResultsText(const QList<NamedResult> &tests, const QList<NamedResult> &checkups);
QString historyMedicineText(const QList<MedicineLine> &medicines);

// A text grown line by line, where a new line starts only after text that is not blank.
void startNewLine(QString &text);

} // namespace core
