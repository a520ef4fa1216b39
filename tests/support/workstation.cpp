#include "workstation.h"

#include <platform/db/error.h>

using namespace platform;

namespace support {

Workstation::Workstation(const db::Config &config, QString name, Work work)
    : m_config(config)
    , m_name(std::move(name))
    , m_work(std::move(work))
{}

void Workstation::run()
{
    try {
        m_work(db::open(m_config, m_name));
    } catch (const db::Error &error) {
        failure = error.description();
    }
    db::close(m_name);
}

} // namespace support
