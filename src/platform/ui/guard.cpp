/*
 * Runs steps of a window and turns the exceptions they throw into message boxes. Each GuardedSteps
 * object enters itself in a list kept per thread, and the outermost one decides the box title, the
 * note and whether a failure is told here. A lost connection or a read that gave up is recorded on
 * it, after which guard refuses further bodies until that object is gone.
 */
#include "guard.h"

#include "messages.h"

#include <platform/db/error.h>
#include <platform/error.h>

#include <QList>

#include <utility>

using namespace Qt::StringLiterals;

namespace platform::ui {

namespace {

// The guarded steps under way on this thread, the outermost first.
thread_local QList<GuardedSteps *> stepsUnderWay;

} // namespace

QString errorMessageText(int number, const QString &description, const QString &procedure)
{
    return u"Error No.: "_s + QString::number(number) + u'\r' + u"Error: "_s + description + u'\r'
           + u"in module:"_s + procedure;
}

void ShowErrorMessage(int number, const QString &description, const QString &procedure)
{
    // The pair is replaced first; otherwise its carriage return would become a second line break.
    QString shown = errorMessageText(number, description, procedure);
    shown.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    messages().show(shown, boxTitle(), Icon::Critical, Buttons::Ok, Answer::Ok);
}

bool guard(const QString &procedure, const std::function<void()> &body)
{
    if (stepsStopped())
        return false;
    try {
        body();
        return true;
    } catch (const platform::Error &error) {
        if (error.isToldElsewhere())
            return false;
        // A refused value shows its description alone. The two tell functions return false for
        // errors that are not theirs, which leaves those to the numbered box.
        if (error.isRefusedValue())
            messages().warning(error.description(), boxTitle());
        else if (!tellConnectionFailure(error) && !tellLockedRead(error))
            ShowErrorMessage(error.number(), error.description(), procedure);
    } catch (const std::exception &error) {
        // These exceptions carry no error number, so -1 is shown.
        ShowErrorMessage(-1, QString::fromUtf8(error.what()), procedure);
    }
    return false;
}

GuardedSteps::GuardedSteps(QString unreachableNote)
    : m_note(std::move(unreachableNote))
{
    stepsUnderWay.append(this);
}

// Delegates to the first constructor, so the object enters the list just once.
GuardedSteps::GuardedSteps(ToldByOwner)
    : GuardedSteps()
{
    m_toldByOwner = true;
}

GuardedSteps::GuardedSteps(Save save)
    : GuardedSteps(std::move(save.unreachableNote))
{
    m_save = true;
}

GuardedSteps::GuardedSteps(Titled titled)
    : GuardedSteps()
{
    m_title = std::move(titled.title);
}

GuardedSteps::~GuardedSteps()
{
    stepsUnderWay.removeOne(this);
}

// The cause is the caller's reference to m_lost or m_readGaveUp. The first failure sets it and is
// told here unless the owner tells it; a later one finds a flag set and returns true, so no second
// box appears.
bool GuardedSteps::stopsToldElsewhere(bool &cause)
{
    if (m_lost || m_readGaveUp)
        return true;
    cause = true;
    return m_toldByOwner;
}

QString boxTitle()
{
    if (stepsUnderWay.isEmpty() || stepsUnderWay.constFirst()->m_title.isEmpty())
        return applicationTitle();
    return stepsUnderWay.constFirst()->m_title;
}

bool stepsStopped()
{
    // Without GuardedSteps nothing is remembered between calls, and guard runs each body.
    if (stepsUnderWay.isEmpty())
        return false;
    const GuardedSteps *steps = stepsUnderWay.constFirst();
    return steps->connectionLost() || steps->readGaveUp();
}

bool tellConnectionFailure(const platform::Error &error, const QString &unreachableNote)
{
    const auto *failed = dynamic_cast<const db::Error *>(&error);
    if (!failed || !failed->isConnectionLost())
        return false;
    GuardedSteps *steps = stepsUnderWay.isEmpty() ? nullptr : stepsUnderWay.constFirst();
    if (steps && steps->stopsToldElsewhere(steps->m_lost))
        return true;
    QString description = error.description();
    // The note of the outermost steps goes before the caller's.
    const QString note = steps && !steps->m_note.isEmpty() ? steps->m_note : unreachableNote;
    // What became of the work: nothing, unless the connection was lost as its commit was sent.
    if (!failed->mayHaveCommitted() && !note.isEmpty())
        description += u'\n' + note;
    messages().notify(description, boxTitle());
    return true;
}

bool tellLockedRead(const platform::Error &error)
{
    const auto *failed = dynamic_cast<const db::Error *>(&error);
    if (!failed || !failed->isLockedRead())
        return false;
    GuardedSteps *steps = stepsUnderWay.isEmpty() ? nullptr : stepsUnderWay.constFirst();
    if (steps && steps->stopsToldElsewhere(steps->m_readGaveUp))
        return true;
    // While saving, the user reads the description made by lockedSave instead of the read error's
    // own.
    const bool saving = steps && steps->m_save;
    messages().notify(saving ? db::Error::lockedSave(*failed).description() : error.description(),
                      boxTitle());
    return true;
}

} // namespace platform::ui
