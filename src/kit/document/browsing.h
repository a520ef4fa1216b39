#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace kit {

// How a window's stored documents are browsed: their numbers in a financial year, in order. A
// lookup returns an empty number when there is none.
struct DocumentBrowse
{
    std::function<QString(const QString &year)> first;
    std::function<QString(const QString &year)> last;
    std::function<QString(const QString &year, double from)> next;
    std::function<QString(const QString &year, double from)> previous;
    // Previous from an empty number box: the last document, or the first.
    bool previousFromNothingIsLast = true;
    // Previous from the first document: stays, or goes to the first again (shown anew).
    bool previousBeforeFirstShowsFirst = false;
    // Previous and Next do nothing while the number box reads below 1 (Previous: 1 or below).
    bool stepsNeedANumber = false;
    // Previous does nothing while the number box reads 1 or below (an empty box too).
    bool previousNeedsANumber = false;
    // The financial year the documents are browsed in (a box of the window); none: browseYear().
    std::function<QString()> year;
};

// Whether a browsing step (cmdFirst, cmdPrevious, cmdNext, cmdLast) moves from the number typed
// in the number box.
bool browsingMoves(const DocumentBrowse &browse, const QString &which, const QString &typed);

// The number a browsing step finds in the year from the number typed (empty when there is none);
// a lookup's failure throws.
QString browsedNumber(const DocumentBrowse &browse,
                      const QString &which,
                      const QString &year,
                      const QString &typed);

// The box of a document's number: the number a new document is expected to get, whether the
// user typed another, and the number the document got after its save.
class NumberProposal
{
public:
    explicit NumberProposal(QLineEdit *box)
        : m_box(box)
    {}

    QLineEdit *box() const { return m_box; }
    void propose(const QString &number);
    const QString &proposed() const { return m_proposed; }
    bool typed() const;
    // Shows the number drawn, and says `message` (its %1 the number) when it is not the one
    // shown: another workstation took the proposal meanwhile.
    void showDrawn(const QString &drawn, const QString &message) const;

private:
    QLineEdit *m_box;
    QString m_proposed;
};

} // namespace kit
