#pragma once

#include <QPlainTextEdit>

namespace kit {

// A text box of several lines for a master's long texts: at most a number of characters (0: no
// limit), typed or pasted; letters become capitals unless the box keeps them as typed; characters
// the box refuses are dropped as they are typed (pasted text keeps them). Tab moves on to the next
// control, Enter starts a new line, and the box selects its whole text when it gains the focus.
class MemoBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MemoBox(QWidget *parent = nullptr);

    void setMaxLength(int limit) { m_limit = limit; }
    int maxLength() const { return m_limit; }
    void setUpperCase(bool upper) { m_upperCase = upper; }
    void setRefusedTyping(const QString &characters) { m_refused = characters; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // What of the text can still go in: capitals when the box wants them, cut at the limit.
    QString admissible(const QString &text) const;

    int m_limit = 0;
    bool m_upperCase = true;
    QString m_refused;
};

} // namespace kit
