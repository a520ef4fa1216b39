#pragma once

#include <platform/db/connection.h>

#include <QSqlDatabase>
#include <QString>
#include <QThread>

#include <functional>

namespace support {

// Another workstation on a thread of its own: it opens a connection of its own under the name,
// runs the work on it and closes it. A database error that ends the work is kept in failure.
class Workstation final : public QThread
{
public:
    using Work = std::function<void(const QSqlDatabase &)>;

    Workstation(const platform::db::Config &config, QString name, Work work);

    QString failure;

protected:
    void run() override;

private:
    platform::db::Config m_config;
    QString m_name;
    Work m_work;
};

} // namespace support
