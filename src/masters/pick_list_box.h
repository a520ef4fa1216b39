#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

namespace masters {

// A name box that only a pick list fills: every key that types a character (Backspace and Enter
// too) opens the list instead of reaching the box; Esc and the keys that type nothing pass on.
// Nothing can be pasted or dropped into it.
class PickListBox final : public QObject
{
public:
    PickListBox(QLineEdit *box, std::function<void(int &keyAscii)> openList);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(int &keyAscii)> m_openList;
};

} // namespace masters
