#pragma once

#include <QString>

namespace core {
enum class Right;
enum class OtherRight;
} // namespace core

namespace kit {

// The user's rights that govern a document window: the four rights on its facility code and the
// six other rights, as read last; a right that cannot be read is not held.
class WindowRights
{
public:
    explicit WindowRights(const QString &facility)
        : m_facility(facility)
    {}

    // Reads the rights again (a failed read is told in the common error box).
    void read();
    bool has(core::Right right) const;
    bool has(core::OtherRight right) const;

    // Whether the user holds the right now, read afresh.
    bool holdsNow(core::Right right) const;
    bool holdsNow(core::OtherRight right) const;

private:
    QString m_facility;
    bool m_rights[4] = {false, false, false, false};
    bool m_otherRights[8] = {};
};

} // namespace kit
