#pragma once

#include <QString>

#include <functional>

namespace platform {
class Error;
}

namespace platform::ui {

// The common error box: "Error No.: <n>" CR "Error: <description>" CR "in module:<procedure>",
// critical icon, OK, the application's title (within titled guarded steps, theirs). The lone
// carriage returns become line breaks only for display.
QString errorMessageText(int number, const QString &description, const QString &procedure);
void ShowErrorMessage(int number, const QString &description, const QString &procedure);

// The one catch site of an event handler: runs the body and reports an error of the program
// (platform::Error, or any other exception) through ShowErrorMessage under the procedure's name;
// a refused value is told in a plain warning instead, a lost connection to the database server as
// tellConnectionFailure tells it, and a read that gave up on a lock as tellLockedRead tells it.
// Returns false when the body failed, or when it did not run because guarded steps stopped
// (GuardedSteps). Saves use kit::saveWith instead.
bool guard(const QString &procedure, const std::function<void()> &body);

// The guarded steps of one thing the user asked for: a window's opening (its lists, its number,
// its rights), a save (its checks and its write). Once one of them loses the connection to the
// database server, or a read among them gives up on a lock another workstation holds, that is
// told once (a server out of reach with the note given here), and the guarded steps after it
// within the scope do not run: they would only fail again, each after its own wait for the server
// or the lock, and tell the same again. Scopes nest; the outermost one counts.
class GuardedSteps
{
public:
    explicit GuardedSteps(QString unreachableNote = {});
    // Steps whose loss of the connection, or read given up on a lock, their owner tells, in words
    // of its own, once they have stopped (connectionLost(), readGaveUp()): the step that met it
    // tells nothing.
    struct ToldByOwner
    {};
    explicit GuardedSteps(ToldByOwner);
    // The steps of a save: besides the note for a server out of reach, a read among them that
    // gives up on a lock (a check made before the save's transaction) is the save's failure,
    // told in the save's words.
    struct Save
    {
        QString unreachableNote;
    };
    explicit GuardedSteps(Save save);
    // The steps of a window's command whose every box has the window's title (the login's OK):
    // what is told among them (a lost connection, a read given up on a lock, the common error
    // box, a refused value) is told under that title, not the application's.
    struct Titled
    {
        QString title;
    };
    explicit GuardedSteps(Titled titled);
    ~GuardedSteps();
    GuardedSteps(const GuardedSteps &) = delete;
    GuardedSteps &operator=(const GuardedSteps &) = delete;

    // True once a step within the scope lost the connection to the server.
    bool connectionLost() const { return m_lost; }
    // True once a read within the scope gave up on a lock another workstation holds.
    bool readGaveUp() const { return m_readGaveUp; }

private:
    friend bool tellConnectionFailure(const platform::Error &, const QString &);
    friend bool tellLockedRead(const platform::Error &);
    // Stops the steps for the cause (m_lost, m_readGaveUp) unless they stopped before; true when
    // what stopped them is not to be told here: told already, or told by their owner.
    bool stopsToldElsewhere(bool &cause);

    friend QString boxTitle();

    QString m_note;
    QString m_title;
    bool m_toldByOwner = false;
    bool m_save = false;
    bool m_lost = false;
    bool m_readGaveUp = false;
};

// The title of the boxes told now: that of the titled guarded steps under way (the outermost
// counts), else the application's.
QString boxTitle();

// Whether the steps under way stopped: a step within the guarded steps lost the connection to
// the server, or a read among them gave up on a lock. False outside GuardedSteps.
bool stepsStopped();

// Makes what one thing the user asked for opens (a window, a report's dialog: its lists, its
// number, its rights) as the guarded steps of its making, and returns it. Once one of them lost
// the connection to the server, or a read among them gave up on a lock (told once, by that step),
// what was made is deleted and nullptr returned: it would show nothing that can be worked with
// (an empty list as if there were no rows), and its showing would only look the same up again.
// Any other failure of the making goes on to the caller.
template<typename Make>
auto madeUnlessConnectionLost(Make &&make) -> decltype(make())
{
    const GuardedSteps making;
    decltype(make()) made = nullptr;
    try {
        made = make();
    } catch (...) {
        if (!stepsStopped()) // else the step that lost the connection told it
            throw;
        return nullptr;
    }
    if (!stepsStopped())
        return made;
    delete made;
    return nullptr;
}

// True when the error is a lost connection to the database server, which is then told in the
// program's words alone, in a plain box (not in the common error box: it is no fault of the
// program, and its number and procedure tell the clerk nothing); a server out of reach followed
// by the note of the guarded steps under way, or else the note given. Within guarded steps that
// told one already, or whose owner tells it, nothing more is told.
bool tellConnectionFailure(const platform::Error &error, const QString &unreachableNote = {});

// True when the error is a read that gave up on a lock another workstation holds
// (db::Error::isLockedRead), which is then told in the program's words alone, in a plain box, as a
// lost connection is: among a save's guarded steps in the save's words. Within guarded steps that
// told their stop already, or whose owner tells it, nothing more is told.
bool tellLockedRead(const platform::Error &error);

} // namespace platform::ui
