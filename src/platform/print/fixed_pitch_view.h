#pragma once

#include <QPlainTextEdit>

namespace platform::print {

// A box of fixed-pitch text shown as it prints: every line drawn on the grid of its columns
// (fixed_pitch.h), so that a name in a script the font lacks keeps the columns after it in
// place. Text, selection, scrolling and copying are the plain text box's.
class FixedPitchTextBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit FixedPitchTextBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace platform::print
