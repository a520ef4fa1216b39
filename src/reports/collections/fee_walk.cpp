#include "fee_walk.h"

#include "collection_parts.h"

#include <reports/engine/parameters.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace reports::collections::fees {

using core::Money;

namespace {

// Every listed member once per row he has: `rowsOf` gives them, each with as many empty values
// before its row fields as a member has fields (a row of empty row fields when he has none), and
// the walk fills in the member's. Nothing at all when no starting source has a row in the
// period; one row without a member when they have rows but no member is listed.
MadeRows walkMembers(const ListedMembers &listed,
                     const SourceRows &read,
                     const QStringList &rowFields,
                     const std::function<QList<QVariantList>(const QString &key)> &rowsOf,
                     WalkProgress &progress)
{
    MadeRows made;
    if (!read.anyStarting)
        return made;
    made.fields = listed.fields + rowFields;
    for (const auto &[key, member] : listed.members) {
        QList<QVariantList> rows = key.isNull() ? QList<QVariantList>() : rowsOf(key.toString());
        if (rows.isEmpty())
            rows << QVariantList(made.fields.size());
        for (QVariantList &row : rows) {
            std::copy(member.cbegin(), member.cend(), row.begin());
            made.rows << std::move(row);
            progress.step();
        }
    }
    if (made.rows.isEmpty())
        made.rows << QVariantList(made.fields.size());
    progress.report();
    return made;
}

// A value of a sort key as the database orders it: numbers (also held as texts) by value, other
// texts as texts.
struct SortKey
{
    bool number = false;
    double value = 0;
    QString text;

    SortKey() = default;
    explicit SortKey(const QVariant &stored)
    {
        value = stored.toDouble(&number);
        if (!number)
            text = stored.toString();
    }
    int compare(const SortKey &other) const
    {
        if (number && other.number)
            return value < other.value ? -1 : (value > other.value ? 1 : 0);
        return QString::compare(number ? QString::number(value) : text,
                                other.number ? QString::number(other.value) : other.text);
    }
};

// The fields K1 to K4 of a row, the order of a member's rows, and where the row is.
constexpr int sortKeys = 4;
struct Keyed
{
    std::array<SortKey, sortKeys> keys;
    qsizetype index = 0;
};

// What a walk makes of the members listed and the rows read of them.
using Walk = std::function<MadeRows(const ListedMembers &, SourceRows &, WalkProgress &)>;

// Lists the members the request asks for, reads the sources' rows of them and walks them.
RowMaker walkOf(const Members &members,
                const QList<Source> &starting,
                const QList<Source> &sources,
                const QStringList &summed,
                const Walk &walk)
{
    return [=](const ReportRequest &request,
               const QSqlDatabase &db,
               const std::function<void(qint64)> &reportProgress) {
        WalkProgress progress{reportProgress};
        const ListedMembers listed =
            listMembers(members, parametersOf<TickedRows>(request).codes, db);
        SourceReading reading;
        reading.starting = starting;
        reading.sources = sources;
        reading.summed = summed;
        reading.keys = listed.keys;
        reading.memberFields = listed.fields.size();
        SourceRows read = readSources(reading, periodOf(request), db, progress);
        return walk(listed, read, progress);
    };
}

} // namespace

RowMaker
memberRows(const Members &members, const QList<Source> &starting, const QList<Source> &sources)
{
    return walkOf(
        members,
        starting,
        sources,
        {},
        [](const ListedMembers &listed, SourceRows &read, WalkProgress &progress) {
            // Where K1 to K4 stand in a row: after the member's fields, which the walk fills in.
            std::array<qsizetype, sortKeys> keys{};
            for (int k = 0; k < sortKeys; ++k) {
                const QString key = u"K%1"_s.arg(k + 1);
                keys[k] = listed.fields.size()
                          + (std::find_if(read.fields.cbegin(),
                                          read.fields.cend(),
                                          [&key](const QString &field) {
                                              return field.compare(key, Qt::CaseInsensitive) == 0;
                                          })
                             - read.fields.cbegin());
            }
            // Codes that differ only in letter case share their rows: the last of them takes them.
            QHash<QString, int> remaining;
            for (const auto &member : listed.members)
                ++remaining[member.first.toString()];
            const auto ordered = [&](const QString &key) {
                // Freed as the walk goes.
                QList<QVariantList> rows =
                    --remaining[key] == 0 ? read.rows.take(key) : read.rows.value(key);
                std::vector<Keyed> sorted(size_t(rows.size()));
                for (qsizetype i = 0; i < rows.size(); ++i) {
                    for (int k = 0; k < sortKeys; ++k)
                        sorted[size_t(i)].keys[k] = SortKey(rows.at(i).at(keys[k]));
                    sorted[size_t(i)].index = i;
                    progress.step();
                }
                std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed &a, const Keyed &b) {
                    for (int k = 0; k < sortKeys; ++k) {
                        if (const int order = a.keys[k].compare(b.keys[k]))
                            return order < 0;
                    }
                    return false;
                });
                QList<QVariantList> result;
                result.reserve(rows.size());
                for (const Keyed &entry : sorted)
                    result << std::move(rows[entry.index]);
                return result;
            };
            return walkMembers(listed, read, read.fields, ordered, progress);
        });
}

RowMaker memberSums(const Members &members,
                    const QList<Source> &starting,
                    const QList<Source> &sources,
                    const QStringList &summed)
{
    return walkOf(members,
                  starting,
                  sources,
                  summed,
                  [summed](const ListedMembers &listed, SourceRows &read, WalkProgress &progress) {
                      const auto sumsOf = [&read, &listed](const QString &key) {
                          const auto found = read.sums.constFind(key);
                          if (found == read.sums.cend())
                              return QList<QVariantList>();
                          QVariantList row(listed.fields.size());
                          row << key;
                          for (const Money &sum : *found)
                              row << amountValue(sum);
                          return QList<QVariantList>{row};
                      };
                      return walkMembers(
                          listed, read, QStringList{u"MemberKey"_s} + summed, sumsOf, progress);
                  });
}

} // namespace reports::collections::fees
