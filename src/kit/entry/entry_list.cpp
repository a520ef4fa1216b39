#include "entry_list.h"

#include <QComboBox>
#include <QListView>

#include <bit>

namespace kit {

namespace {

// A hash of the text as QString::compare sees it when case is ignored: each UTF-16 unit folded
// as it folds it (a low surrogate after a high one as the code point of the pair), so that two
// texts equal without regard to case have the same hash.
quint64 foldedHash(QStringView text)
{
    quint64 hash = 14695981039346656037ULL; // FNV-1a
    char32_t last = 0;
    for (const QChar unit : text) {
        const char16_t u = unit.unicode();
        char32_t folded;
        if (u < 0x80) {
            folded = u >= u'A' && u <= u'Z' ? char32_t(u + 32) : char32_t(u);
        } else {
            char32_t ucs4 = u;
            if (QChar::isLowSurrogate(ucs4) && QChar::isHighSurrogate(last))
                ucs4 = QChar::surrogateToUcs4(char16_t(last), u);
            folded = QChar::toCaseFolded(ucs4);
        }
        last = u;
        hash = (hash ^ folded) * 1099511628211ULL;
    }
    // Mixed once more, so that the slot taken from the low bits spreads texts that differ at
    // their end.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

bool looksUpText(int role, const QModelIndex &start, Qt::MatchFlags flags)
{
    const Qt::MatchFlags known = Qt::MatchTypeMask | Qt::MatchCaseSensitive | Qt::MatchWrap;
    return (role == Qt::DisplayRole || role == Qt::EditRole) && start.column() == 0
           && !start.parent().isValid() && (flags & ~known) == 0
           && (flags & Qt::MatchTypeMask) == Qt::MatchFixedString;
}

} // namespace

EntryListModel::EntryListModel(QObject *parent)
    : QStringListModel(parent)
{
    const auto changed = [this] { m_indexed = false; };
    connect(this, &QAbstractItemModel::dataChanged, this, changed);
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::rowsMoved, this, changed);
    connect(this, &QAbstractItemModel::layoutChanged, this, changed);
    connect(this, &QAbstractItemModel::modelReset, this, changed);
}

void EntryListModel::setEntries(const QStringList &entries)
{
    setStringList(entries);
    reindex();
}

void EntryListModel::reindex() const
{
    const QStringList &entries = stringList();
    const auto count = entries.size();
    m_slots.assign(std::bit_ceil(std::size_t(count) * 2 + 2), Slot{});
    m_next.assign(std::size_t(count), -1);
    // From the last entry to the first, each put before those of its hash, so that they stay in
    // their order.
    for (auto i = count - 1; i >= 0; --i) {
        const quint64 hash = foldedHash(entries.at(i));
        Slot &slot = m_slots[slotAt(hash)];
        slot.hash = hash;
        m_next[std::size_t(i)] = slot.first;
        slot.first = int(i);
    }
    m_indexed = true;
}

std::size_t EntryListModel::slotAt(quint64 hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = std::size_t(hash) & mask;
    while (m_slots[at].first >= 0 && m_slots[at].hash != hash)
        at = (at + 1) & mask;
    return at;
}

QModelIndexList EntryListModel::match(
    const QModelIndex &start, int role, const QVariant &value, int hits, Qt::MatchFlags flags) const
{
    if (!looksUpText(role, start, flags))
        return QStringListModel::match(start, role, value, hits, flags);
    if (!m_indexed)
        reindex();
    const QString text = value.toString();
    const Qt::CaseSensitivity cs =
        flags & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QStringList &entries = stringList();
    const int from = start.row();
    // The equal entries from `from` on, then, with MatchWrap, those before it.
    QModelIndexList after;
    QModelIndexList before;
    const bool allHits = hits == -1;
    for (int i = m_slots[slotAt(foldedHash(text))].first; i >= 0; i = m_next[std::size_t(i)]) {
        if (!allHits && after.size() >= hits)
            break;
        if (entries.at(i).compare(text, cs) != 0)
            continue;
        if (i >= from)
            after << QStringListModel::index(i, 0);
        else if (flags & Qt::MatchWrap)
            before << QStringListModel::index(i, 0);
    }
    after += before;
    if (!allHits && after.size() > hits)
        after.resize(hits);
    return after;
}

void fillEntries(QComboBox *box, const QStringList &entries)
{
    auto *model = qobject_cast<EntryListModel *>(box->model());
    if (!model) {
        model = new EntryListModel(box);
        box->setModel(model);
        // As wide as its row makes it, and at the least as an empty box is.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(7);
        if (auto *list = qobject_cast<QListView *>(box->view()))
            list->setUniformItemSizes(true);
    }
    model->setEntries(entries);
}

} // namespace kit
