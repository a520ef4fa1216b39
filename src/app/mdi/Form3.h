#pragma once

#include <QDialog>

namespace app {

// The third toolbar window: two columns of transaction buttons, none of which runs anything.
// It belongs to the program, though no command or window opens it.
class Form3 final : public QDialog
{
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);
};

} // namespace app
