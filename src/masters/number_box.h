#pragma once

#include <QLineEdit>
#include <QVariant>

namespace masters {

// A text box bound to a number column. It shows the number in plain digits (100000, never
// 1e+05) and hands back the leading number of what was typed (0 when there is none), so that
// what is stored is what the window's rules read.
class NumberBox final : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant number READ number WRITE setNumber)

public:
    explicit NumberBox(QWidget *parent = nullptr);

    QVariant number() const;
    void setNumber(const QVariant &value);
};

} // namespace masters
