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

protected:
    void setRefusedValue() { m_refusedValue = true; }

private:
    int m_number;
    QString m_description;
    bool m_refusedValue = false;
};

} // namespace platform
