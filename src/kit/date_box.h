#pragma once

#include <QDateEdit>

namespace kit {

// The date box of the windows (day/month/year). Digits typed overwrite the day, the month and
// the year where they stand, and what is typed stays as typed: a date that does not exist
// (31/02/2026) is never turned into another one. Leaving the box with it, or saving while it is
// shown, says so and keeps the focus in the box. One Tab (Shift+Tab) leaves the box, as it
// leaves any other box; entered by either, the typing starts at the day.
class DateBox : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateBox(QWidget *parent = nullptr);

    // Whether the box shows a day, month and year that make no date.
    bool holdsImpossibleDate() const;
    // With an impossible date: tells so, takes the focus back and returns false.
    bool checkDate();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTyped(const QString &text, int caret);

    bool m_telling = false;
};

} // namespace kit
