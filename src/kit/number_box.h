#pragma once

#include <QLineEdit>
#include <QValidator>
#include <QVariant>

#include <functional>
#include <optional>

namespace kit {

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

protected:
    // A number the box could not take (put there by code) still judges each key: those that
    // would raise it are dropped, those that bring it down pass.
    void keyPressEvent(QKeyEvent *event) override;
};

// What a number box lets through: digits and "." up to a number of characters (0: no limit)
// and, with a maximum, only texts whose leading number is not above it. Each key is judged on the
// text it would produce, wherever the caret stands, so a box holding a larger number put there
// by code still takes the keys that bring it back within bounds.
class NumberValidator final : public QValidator
{
    Q_OBJECT

public:
    NumberValidator(int limit, std::optional<double> maximum, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    int m_limit;
    std::optional<double> m_maximum;
};

// A digit or point the box's validator drops (the amount would go beyond its maximum) is told
// with the text given, so that a typed amount is never cut short unseen; the box keeps the
// focus and what it held.
void tellRefusedDigits(QLineEdit *box, const std::function<QString()> &refusal);

} // namespace kit
