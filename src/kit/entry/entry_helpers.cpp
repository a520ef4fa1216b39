#include "entry_helpers.h"

#include <core/text/conversions.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/keys_back.h>

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

int passIn(int keyAscii, QStringView allowed)
{
    if (keyAscii == keyBackspace)
        return keyBackspace;
    if (keyAscii > 0 && keyAscii < 0x10000 && allowed.contains(QChar(char16_t(keyAscii))))
        return keyAscii;
    return 0;
}

constexpr QStringView numberCharacters = u"0123456789.";
constexpr QStringView signedNumberCharacters = u"0123456789-+.";

void filterKeys(QLineEdit *box, const QString &pattern)
{
    Q_ASSERT(box);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
}

class SelectOnFocus final : public QObject
{
public:
    explicit SelectOnFocus(QLineEdit *box)
        : QObject(box)
        , m_box(box)
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // After the focus event, so that the click that gave the focus does not undo it. The keys
        // back from the menu bar or a menu, or from a box the window showed, are no entering: the
        // text stays as it was, and typing goes on where it stood.
        if (watched != m_box || event->type() != QEvent::FocusIn)
            return false;
        const auto *focus = static_cast<QFocusEvent *>(event);
        if (!platform::ui::visitsAMenu(focus) && !platform::ui::keysComeBack(m_box, focus))
            QTimer::singleShot(0, m_box, [box = m_box] { SelectWholeText(box); });
        return false;
    }

private:
    QLineEdit *m_box;
};

// A character other than a digit is dropped before the box sees it.
class DigitsOnly final : public QObject
{
public:
    explicit DigitsOnly(QLineEdit *box)
        : QObject(box)
        , m_box(box)
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || event->type() != QEvent::KeyPress)
            return false;
        const int typed = keyAscii(static_cast<QKeyEvent *>(event));
        return typed >= 32 && !(typed >= '0' && typed <= '9');
    }

private:
    QLineEdit *m_box;
};

} // namespace

int keyAscii(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return keyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keyEnter;
    case Qt::Key_Escape:
        return keyEscape;
    default:
        break;
    }
    // Ctrl with a key is a command (copy, paste...), not typing; Ctrl+Alt is AltGr on Windows.
    const auto modifiers = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (modifiers == Qt::ControlModifier)
        return 0;
    const QString typed = event->text();
    return typed.size() == 1 && typed.at(0).isPrint() ? typed.at(0).unicode() : 0;
}

int checkForNumber(int keyAscii)
{
    return passIn(keyAscii, numberCharacters);
}

int ValidNumeric(int keyAscii)
{
    return passIn(keyAscii, signedNumberCharacters);
}

void filterNumberKeys(QLineEdit *box)
{
    filterKeys(box, u"[0-9.]*"_s);
}

void filterSignedNumberKeys(QLineEdit *box)
{
    filterKeys(box, u"[-+0-9.]*"_s);
}

void SelectWholeText(QLineEdit *box)
{
    Q_ASSERT(box);
    box->setSelection(0, int(box->text().size()));
}

void typeInCapitals(QLineEdit *box)
{
    Q_ASSERT(box);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &typed) {
        const QString upper = typed.toUpper();
        if (upper == typed)
            return;
        const int caret = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(caret);
    });
}

void selectWholeTextOnFocus(QLineEdit *box)
{
    Q_ASSERT(box);
    box->installEventFilter(new SelectOnFocus(box));
}

void makeTimeBox(QLineEdit *box)
{
    Q_ASSERT(box);
    box->setInputMask(u"99:99;_"_s);
    selectWholeTextOnFocus(box);
    box->installEventFilter(new DigitsOnly(box));
}

QString getNextNumber(const QString &text)
{
    return core::generalFormat(core::Val(text) + 1).trimmed();
}

} // namespace kit
