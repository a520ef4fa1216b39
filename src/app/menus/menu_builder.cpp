#include "menu_builder.h"

#include "menu_data.h"

#include <core/session/rights.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace app {

BuiltMenus buildMenus(QMenuBar *bar)
{
    BuiltMenus built;
    for (const MenuEntry &entry : menuEntries()) {
        QMenu *parent = entry.parent.isEmpty() ? nullptr : built.menus.value(entry.parent);
        QAction *action = nullptr;
        switch (entry.kind) {
        case EntryKind::Menu: {
            QMenu *menu = parent ? parent->addMenu(entry.caption) : bar->addMenu(entry.caption);
            menu->setObjectName(entry.name);
            built.menus.insert(entry.name, menu);
            action = menu->menuAction();
            break;
        }
        case EntryKind::Separator:
            action = parent->addSeparator();
            break;
        case EntryKind::Command:
            action = parent ? parent->addAction(entry.caption) : bar->addAction(entry.caption);
            break;
        }
        action->setObjectName(entry.name);
        action->setVisible(entry.shown);
        if (!entry.code.isEmpty())
            core::setFacilityCode(action, entry.code);
        built.actions.insert(entry.name, action);
    }
    return built;
}

namespace {

// A text shown as it stands, its ampersands written doubled.
QString withAmpersandsDoubled(const QString &shown)
{
    return QString(shown).replace(u"&"_s, u"&&"_s);
}

} // namespace

QString markFreeLetter(const QString &caption, const QString &taken)
{
    const QString plain = shownCaption(caption);
    const auto isFree = [&](qsizetype at) {
        const QChar letter = plain.at(at);
        return letter.isLetterOrNumber() && !taken.contains(letter.toUpper());
    };
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype at = 0; at < plain.size(); ++at) {
            const bool wordStart = at == 0 || plain.at(at - 1).isSpace();
            if ((wordStart || !wordStartsOnly) && isFree(at))
                return withAmpersandsDoubled(plain.left(at)) + u'&'
                       + withAmpersandsDoubled(plain.mid(at));
        }
    }
    return caption;
}

namespace {

const char *const givenCaption = "hospitalGivenCaption";
const char *const markedCaption = "hospitalMarkedCaption";

// The letters of a caption not in `taken`, in the order markFreeLetter would take them.
QList<QChar> freeLettersOf(const QString &caption, const QString &taken)
{
    const QString plain = shownCaption(caption);
    QList<QChar> letters;
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype at = 0; at < plain.size(); ++at) {
            const bool wordStart = at == 0 || plain.at(at - 1).isSpace();
            const QChar letter = plain.at(at).toUpper();
            if ((wordStart || !wordStartsOnly) && plain.at(at).isLetterOrNumber()
                && !taken.contains(letter) && !letters.contains(letter))
                letters << letter;
        }
    }
    return letters;
}

// One more entry given a letter of its own among its choices, letters given before moving on to
// other entries where that frees one (a matching by augmenting paths).
bool giveLetter(int entry,
                const QList<QList<QChar>> &choices,
                QHash<QChar, int> &owner,
                QSet<QChar> &tried)
{
    for (const QChar letter : choices.at(entry)) {
        if (tried.contains(letter))
            continue;
        tried.insert(letter);
        if (!owner.contains(letter) || giveLetter(owner.value(letter), choices, owner, tried)) {
            owner.insert(letter, entry);
            return true;
        }
    }
    return false;
}

void setMarked(QAction *entry, const QString &made, QString &taken)
{
    entry->setProperty(givenCaption, entry->text());
    entry->setText(made);
    entry->setProperty(markedCaption, made);
    const QKeySequence letter = QKeySequence::mnemonic(made);
    if (!letter.isEmpty())
        taken += letter.toString().right(1).toUpper();
}

// Each shown entry marks a letter of its own: an entry that marks none, or one an earlier entry
// marks, takes a free letter of its caption, those named in `first` before the others and each
// of them one if the letters go round; an entry left without one marks none. The caption each
// entry was given is kept beside it, so that the letters are worked out afresh each time from what
// the entries were given.
void giveUniqueLetters(const QList<QAction *> &entries, const QStringList &first = {})
{
    QString taken;
    QList<QAction *> unmarked;
    for (QAction *entry : entries) {
        if (entry->isSeparator())
            continue;
        if (!entry->text().isEmpty() && entry->text() == entry->property(markedCaption).toString())
            entry->setText(entry->property(givenCaption).toString());
        if (!entry->isVisible())
            continue;
        const QKeySequence letter = QKeySequence::mnemonic(entry->text());
        const QString key = letter.isEmpty() ? QString() : letter.toString().right(1).toUpper();
        if (key.isEmpty() || taken.contains(key))
            unmarked << entry;
        else
            taken += key;
    }
    QList<QAction *> named;
    QList<QList<QChar>> choices;
    for (QAction *entry : std::as_const(unmarked)) {
        if (first.contains(entry->objectName())) {
            named << entry;
            choices << freeLettersOf(entry->text(), taken);
        }
    }
    QHash<QChar, int> owner;
    for (int entry = 0; entry < named.size(); ++entry) {
        QSet<QChar> tried;
        giveLetter(entry, choices, owner, tried);
    }
    QHash<int, QChar> letterOf;
    for (auto it = owner.cbegin(); it != owner.cend(); ++it)
        letterOf.insert(it.value(), it.key());
    for (int entry = 0; entry < named.size(); ++entry) {
        const QString plain = withAmpersandsDoubled(shownCaption(named.at(entry)->text()));
        QString others;
        for (const QChar c : shownCaption(plain)) {
            if (c.toUpper() != letterOf.value(entry))
                others += c.toUpper();
        }
        setMarked(named.at(entry),
                  letterOf.contains(entry) ? markFreeLetter(plain, others) : plain,
                  taken);
    }
    for (QAction *entry : std::as_const(unmarked)) {
        if (first.contains(entry->objectName()))
            continue;
        QString made = markFreeLetter(entry->text(), taken);
        // No letter left: none rather than another entry's.
        if (QKeySequence::mnemonic(made).isEmpty() || made == entry->text())
            made = withAmpersandsDoubled(shownCaption(made));
        setMarked(entry, made, taken);
    }
}

} // namespace

void giveMenusUniqueLetters(QMenuBar *bar)
{
    giveUniqueLetters(bar->actions());
}

void giveItemsUniqueLetters(QMenu *menu, const QStringList &first)
{
    giveUniqueLetters(menu->actions(), first);
}

} // namespace app
