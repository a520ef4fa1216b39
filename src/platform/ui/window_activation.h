#pragma once

#include <QObject>

class QEvent;

namespace platform::ui {

// A window hidden and shown again at once (a dialog shown again for the next line) may still be
// the one the window system gives the keys to, which then tells the program of no change, so that
// no window of the program is active and no control has the keys: the dialog in front shows no
// focus, and a letter typed there is taken as the window's behind it. Such a window is made the
// active one as it shows, with the control it gives the keys to. The main window makes one for
// the whole program.
class ShownWindowsTakeTheKeys final : public QObject
{
public:
    explicit ShownWindowsTakeTheKeys(QObject *parent);
    ~ShownWindowsTakeTheKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace platform::ui
