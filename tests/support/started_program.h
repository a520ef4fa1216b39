#pragma once

#include <app/startup/startup.h>

#include <memory>

namespace app {
class frmMdiMain;
}

namespace support {

class Fixture;

// The start-up's steps with the built-in administrator logged in at once and no unit or shift
// asked, as the tests start the program.
app::Startup::Steps administratorLoggedIn();

// The main window as the program starts it: the program's own start-up on the fixture's
// database, made for an edition, with the built-in administrator logged in; shown and active.
// The child windows it leaves open are closed with it.
class StartedProgram
{
public:
    explicit StartedProgram(Fixture &fixture, int edition = 101);
    ~StartedProgram();
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    app::frmMdiMain &window() { return *m_window; }
    bool started() const { return m_started; }

private:
    std::unique_ptr<app::frmMdiMain> m_window;
    bool m_started = false;
};

} // namespace support
