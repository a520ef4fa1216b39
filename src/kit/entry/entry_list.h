#pragma once

#include <QStringListModel>

#include <vector>

class QComboBox;

namespace kit {

// The entries of a list box as one list of texts, set in one step however many they are (the
// first address lines of every visit: hundreds of thousands in a large hospital), and looked up
// through an index of their texts: a search for the entry equal to a text, with or without
// regard to case, as the box's findText, Qt's own look-up when a typed box is left, and
// QAbstractItemModel::match run it, finds what a comparison of every entry in turn would find
// (the first such entry from where it starts) without comparing them. Changed otherwise than by
// setEntries, the list is indexed again at its next look-up.
class EntryListModel final : public QStringListModel
{
    Q_OBJECT

public:
    explicit EntryListModel(QObject *parent = nullptr);

    void setEntries(const QStringList &entries);

    QModelIndexList match(const QModelIndex &start,
                          int role,
                          const QVariant &value,
                          int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith
                                                                | Qt::MatchWrap)) const override;

private:
    struct Slot
    {
        quint64 hash = 0;
        int first = -1; // the first entry of that hash; -1 for an empty slot
    };

    void reindex() const;
    // The slot of the hash, or the empty one where it would go.
    std::size_t slotAt(quint64 hash) const;

    // Open addressing on the hash of each entry's text with its case folded; the entries of one
    // hash in their order through `m_next`.
    mutable std::vector<Slot> m_slots;
    mutable std::vector<int> m_next;
    mutable bool m_indexed = false;
};

// Fills a list box with the entries in one step, through an EntryListModel that it keeps: the
// box's width no longer follows its longest entry (which would measure every entry) and its
// drop-down list takes every entry as one line high.
void fillEntries(QComboBox *box, const QStringList &entries);

} // namespace kit
