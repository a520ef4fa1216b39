/*
 * Fills combo boxes with fixed lists and turns texts back into list positions. Salutations and
 * periods are each held once and used in both directions, so a changed order there moves the
 * filled items and the positions together. takeKnownEntry and showStoredText deal instead with
 * texts that may not be in the list.
 */
#include "choice_lists.h"

#include <core/text/patient_texts.h>
#include <core/text/text_format.h>

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

const QStringList &salutations()
{
    static const QStringList items{
        u"Mrs."_s, u"Mr."_s, u"Miss."_s, u"Master."_s, u"Dr."_s, u"B/o."_s, u"Shri"_s, u"Smt."_s};
    return items;
}

const QStringList &periods()
{
    static const QStringList items{u"Years"_s, u"Months"_s, u"Days"_s};
    return items;
}

// Position of the first item equal to the text, ignoring case; 0 when none is.
int positionIn(const QStringList &items, const QString &text, qsizetype considered)
{
    for (qsizetype i = 0; i < considered && i < items.size(); ++i) {
        if (items.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    // 0 stands both for the first item and for no match, so a caller cannot tell "Mrs." from an
    // unknown text by the result.
    return 0;
}

// Marks the entry that shows a stored text the list does not hold.
constexpr int storedOnlyRole = Qt::UserRole + 1;
constexpr char storedOnlyWatched[] = "storedOnlyWatched";

// Takes out the entries of stored texts other than the chosen one.
void dropStoredOnly(QComboBox *box)
{
    // Backwards, because removing an entry shifts those after it; the current index is read again
    // on each pass, since a removal before it moves it too.
    for (int i = box->count() - 1; i >= 0; --i) {
        if (i != box->currentIndex() && box->itemData(i, storedOnlyRole).toBool())
            box->removeItem(i);
    }
}

} // namespace

void fillSex(QComboBox *box)
{
    Q_ASSERT(box);
    box->addItems({u"Male"_s, u"Female"_s});
}

void fillPeriod(QComboBox *box)
{
    Q_ASSERT(box);
    box->addItems(periods());
}

void fillSalutation(QComboBox *box)
{
    Q_ASSERT(box);
    box->addItems(salutations());
}

bool takeKnownEntry(QComboBox *box, bool onlyKnown)
{
    Q_ASSERT(box);
    const int known = box->findText(box->currentText(), Qt::MatchFixedString);
    if (known >= 0)
        box->setCurrentText(box->itemText(known));
    else if (onlyKnown)
        box->setCurrentText(QString());
    return known >= 0;
}

void showStoredText(QComboBox *box, const QString &stored)
{
    Q_ASSERT(box && !box->isEditable());
    const QString text = stored.trimmed();
    const int entry = text.isEmpty() ? -1 : box->findText(text, Qt::MatchFixedString);
    if (entry >= 0 || text.isEmpty()) {
        box->setCurrentIndex(entry); // an entry of a stored text shown before leaves the list
        return;
    }
    // The property keeps this to one connection per box, however many stored texts it shows.
    if (!box->property(storedOnlyWatched).toBool()) {
        box->setProperty(storedOnlyWatched, true);
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { dropStoredOnly(box); });
    }
    // With "Prof." showing as such an entry, "Sir" is added and chosen, and the change of index
    // then drops "Prof.".
    box->addItem(stored);
    box->setItemData(box->count() - 1, true, storedOnlyRole);
    box->setCurrentIndex(box->count() - 1);
}

void FillNumber(QComboBox *box, int start, int count)
{
    Q_ASSERT(box);
    // The sum is made in 64 bits: from 2147483647 with count 2 the second item is 2147483648,
    // where int would overflow.
    for (int i = 0; i < count; ++i)
        box->addItem(QString::number(qint64(start) + i));
}

int getSalutation(const QString &salutation)
{
    // "Shri" and "Smt." lie past the six considered and so give 0, as "Mrs." does.
    return positionIn(salutations(), core::trimBlanks(salutation), 6);
}

QString getRelationFromSalutation(const QString &salutation)
{
    return core::relationFromSalutation(salutation);
}

int getPeriod(const QString &period)
{
    return positionIn(periods(), period, periods().size());
}

int getSex(const QString &sex)
{
    return positionIn({u"M"_s, u"F"_s}, sex, 2);
}

} // namespace kit
