#pragma once

#include <QObject>

class QWidget;

namespace platform::ui {

// The width a window needs for its whole caption in its title bar: the caption in bold and
// room for the window's icon, its three title buttons and the bar's margins.
int titleWidth(const QWidget *window);

// Widens the window, or the child-window frame, to show its whole caption; a window of fixed
// width gets the wider fixed width. With keepMiddle a window of its own grows on both sides.
void keepTitleInView(QWidget *window, bool keepMiddle = false);

// Keeps the caption of every window and child-window frame of the program in view whenever it
// shows or its caption changes, so that no title bar cuts a caption short.
class TitlesInView final : public QObject
{
public:
    explicit TitlesInView(QObject *parent);
    ~TitlesInView() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace platform::ui
