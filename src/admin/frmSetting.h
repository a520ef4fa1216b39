#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace admin {

// The font of Hindi texts, kept in the company record, which applies from the next start; and
// this workstation's dot-matrix printer port, kept in its own settings, which applies at once.
class frmSetting final : public QDialog
{
    Q_OBJECT

public:
    // Asks for a font family starting from the current one; nothing when cancelled.
    using FontChooser =
        std::function<std::optional<QString>(QWidget *parent, const QString &current)>;

    explicit frmSetting(QWidget *parent = nullptr);

    // Replaces the system font dialog (tests answer without a window).
    void setFontChooser(FontChooser chooser) { m_chooseFont = std::move(chooser); }

public slots:
    void reject() override; // Escape: Cancel while editing, Close otherwise

private:
    void setForm(bool editing);
    void FillSetting();
    bool saveSetting();
    void cmdFont_Click();
    void cmdSave_Click();

    bool m_editing = false;
    FontChooser m_chooseFont;
    QGroupBox *fraSetting;
    QLineEdit *txtHindiFontName;
    QPushButton *cmdFont;
    QLineEdit *txtRawPort;
    QPushButton *cmdModify;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
};

} // namespace admin
