/*
 * Decides whether a browsing step may start, finds the number it reaches through the lookups of
 * DocumentBrowse, and keeps a document's number box. NumberProposal remembers the last number
 * proposed, so a box the user changed can be told from an untouched one.
 */
#include "browsing.h"

#include <core/text/conversions.h>
#include <platform/ui/messages.h>

#include <QLineEdit>

using namespace platform;

namespace kit {

bool browsingMoves(const DocumentBrowse &browse, const QString &which, const QString &typed)
{
    const double from = core::Val(typed);
    const bool previous = which == u"cmdPrevious";
    // With stepsNeedANumber, "1" lets Next through but stops Previous; "0" stops both.
    if (browse.stepsNeedANumber && ((previous && from <= 1) || (which == u"cmdNext" && from < 1)))
        return false;
    if (previous && browse.previousNeedsANumber && from <= 1)
        return false;
    // From the first document Previous stays where it is, unless the window shows it anew.
    return !(previous && !typed.isEmpty() && from <= 1 && !browse.previousBeforeFirstShowsFirst);
}

QString browsedNumber(const DocumentBrowse &browse,
                      const QString &which,
                      const QString &year,
                      const QString &typed)
{
    const double from = core::Val(typed);
    if (which == u"cmdFirst")
        return browse.first(year);
    if (which == u"cmdLast")
        return browse.last(year);
    if (which == u"cmdNext")
        return browse.next(year, from);
    QString number;
    if (typed.isEmpty())
        number = browse.previousFromNothingIsLast ? browse.last(year) : browse.first(year);
    else
        number = browse.previous(year, from);
    // Previous from "1" usually finds nothing; with the flag the first document is returned again,
    // without it the empty number.
    if (which == u"cmdPrevious" && number.trimmed().isEmpty()
        && browse.previousBeforeFirstShowsFirst)
        number = browse.first(year);
    return number;
}

void NumberProposal::propose(const QString &number)
{
    m_proposed = number;
    if (m_box)
        m_box->setText(number);
}

bool NumberProposal::typed() const
{
    // Without a box nothing counts as typed.
    return m_box && m_box->text() != m_proposed;
}

void NumberProposal::showDrawn(const QString &drawn, const QString &message) const
{
    // Read before the box is overwritten, or the drawn number would be compared with itself and
    // the message never shown.
    const QString shown = m_box ? m_box->text() : m_proposed;
    if (m_box)
        m_box->setText(drawn);
    if (!message.isEmpty() && drawn != shown)
        ui::messages().information(message.arg(drawn));
}

} // namespace kit
