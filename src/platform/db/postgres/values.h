#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace platform::db::postgres {

// The values of one execution in the form libpq sends them: text, or bytes for binary data.
// Every value goes untyped, so the server takes its type from where it stands in the statement.
class Values
{
public:
    explicit Values(const QList<QVariant> &values = {});

    Values(Values &&) = default;
    Values &operator=(Values &&) = default;
    Values(const Values &) = delete;
    Values &operator=(const Values &) = delete;

    int count() const { return int(m_storage.size()); }
    const char *const *values() const { return m_pointers.data(); }
    const int *lengths() const { return m_lengths.data(); }
    const int *formats() const { return m_formats.data(); }

    // The rows in the text form of a copy into a table: columns apart by a tab, a line each,
    // a Null as \N, each value as a statement's value would travel.
    static QByteArray copyText(const QList<QVariantList> &rows);

private:
    void add(const QVariant &value);
    static bool isNull(const QVariant &value);
    static QByteArray text(const QVariant &value);

    QList<QByteArray> m_storage;
    std::vector<bool> m_null;
    std::vector<const char *> m_pointers;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
};

} // namespace platform::db::postgres
