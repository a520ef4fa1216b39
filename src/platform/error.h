#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// The program's one error type: what failed, as the number and description the common error box
// shows. Every failure the program raises is one: the database's (db::Error), printing
// (print::PrintError), report templates (reportengine::Error), the report output, hashing a
// password, moving in a data source. Handlers catch it in one place (ui::guard, kit::saveWith).
class Error : public std::runtime_error
{
public:
    Error(int number, const QString &description);

    int number() const { return m_number; }
    QString description() const { return m_description; }
    // A value the program will not store as it stands: bad input rather than a failure, told
    // in a plain warning with its description instead of the error box.
    bool isRefusedValue() const { return m_refusedValue; }
    // A failure the program tells in one place of its own, once however many operations meet it
    // (the database restored under this workstation): a catch site shows nothing of it.
    bool isToldElsewhere() const { return m_toldElsewhere; }

protected:
    void setRefusedValue() { m_refusedValue = true; }
    void setToldElsewhere() { m_toldElsewhere = true; }

private:
    int m_number;
    QString m_description;
    bool m_refusedValue = false;
    bool m_toldElsewhere = false;
};

} // namespace platform
