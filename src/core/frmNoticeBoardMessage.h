#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace core {

struct UserChoice;

// Writes one notice-board message from the logged-in user to a user chosen from the list.
class frmNoticeBoardMessage final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxMessageLength = 150;

    // Lets the user pick a user, starting from a search text; nothing when none was chosen.
    using UserChooser =
        std::function<std::optional<UserChoice>(QWidget *parent, const QString &search)>;

    explicit frmNoticeBoardMessage(QWidget *parent = nullptr);

    // Replaces the list of users (tests answer without a window).
    void setUserChooser(UserChooser chooser) { m_chooseUser = std::move(chooser); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtTo_KeyPress(const QString &typed);
    void txtMessage_Change();
    void cmdSave_Click();

    UserChooser m_chooseUser;
    QLineEdit *txtTo;
    QLineEdit *txtToCode;
    QPlainTextEdit *txtMessage;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
};

} // namespace core
