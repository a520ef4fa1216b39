#pragma once

#include <QString>

namespace reports {

// The number of each row within its day, in the order the rows come: 1 for the first row of a
// day, then 2, 3, ...
class DayCounter
{
public:
    QString next(const QString &day)
    {
        if (m_started && day != m_previous)
            m_number = 0;
        m_started = true;
        m_previous = day;
        return QString::number(++m_number);
    }

private:
    bool m_started = false;
    QString m_previous;
    int m_number = 0;
};

} // namespace reports
