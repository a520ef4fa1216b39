#pragma once

#include <QString>

class QKeyEvent;
class QLineEdit;

namespace kit {

// The search text of a master column whose search is kept while its lines are typed (as the lab
// cash desk keeps its procedures'): a character typed in its box goes on from the text searched
// before on the same line (the line typed on last, or left by Enter, Shift+Enter or Ctrl+Left in
// the box, or by a key in a value box that carries the search), and starts afresh once typing
// begins on another line; the keys of a value box that carries it (the fee's) type into it too.
// A name picked becomes the search text; the master box left empty empties it.
class KeptSearch
{
public:
    const QString &text() const { return m_text; }

    // A key pressed in the master column's box, before the box and its list take it; `row` is
    // the line the box is open on.
    void masterKey(const QKeyEvent &key, const QLineEdit &box, int row);
    // A key pressed in a value column's box that carries the search.
    void valueKey(const QKeyEvent &key, const QLineEdit &box, int row);
    void picked(const QString &name) { m_text = name.trimmed(); }
    void leftEmpty() { m_text.clear(); }

private:
    // A character that is searched on: from the space to "z", but "&" and the full stop.
    static bool searched(int keyAscii);
    // Delete: the box's text without the selected end.
    void deleted(const QLineEdit &box);

    QString m_text;
    int m_keyRow = 0;
};

} // namespace kit
