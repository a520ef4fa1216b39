#include "window_walk.h"

#include <app/frmMdiMain.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights_store.h>
#include <kit/DocumentWindow.h>
#include <kit/window_modes.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/settings/clock.h>
#include <platform/ui/child_mnemonics.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/titles_in_view.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

namespace support {

namespace {

// A window that a command opens in a mode of its own, which changes what it shows: walked once
// more in that mode, as "form(name)".
struct ModeOpening
{
    const char16_t *form;
    const char16_t *name;
    core::OpenMode mode;
};
const ModeOpening modeOpenings[] = {
    {u"frmOutDoorAllOstrevy", u"dental", core::OpenMode::Dental},
};

// The registered form a walked name stands for ("frmOutDoorAllOstrevy(dental)" for
// "frmOutDoorAllOstrevy").
QString registeredForm(const QString &walked)
{
    const qsizetype mode = walked.indexOf(u'(');
    return mode < 0 ? walked : walked.left(mode);
}

// The buttons that close a window, in the order a user would look for them.
const QStringList closingButtons{u"cmdClose"_s, u"cmdExit"_s, u"cmdCancel"_s};

// A box that takes this many characters or fewer is made as wide as they are.
constexpr int shortBox = 12;

// The pixels the grids leave beside a cell's text for its layout to come out wider than its
// rounded width; the text itself may take them.
constexpr int textLayoutRoom = 3;

// A column that begins this close to the right edge of its grid shows as a sliver only.
constexpr int sliverPixels = 8;

// What a 1366x768 screen leaves a window under the main window's menu bar, toolbar, command
// column and status bar.
constexpr QSize workArea(1230, 620);

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool hasColumns(const db::Table &table, const QStringList &columns)
{
    for (const auto &wanted : columns) {
        const bool found = std::any_of(
            table.columns.cbegin(), table.columns.cend(), [&wanted](const db::Column &column) {
                return column.name.compare(wanted, Qt::CaseInsensitive) == 0;
            });
        if (!found)
            return false;
    }
    return true;
}

QString name(const QObject *object)
{
    const QString objectName = object->objectName();
    return objectName.isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                : objectName;
}

// The caption as shown: a single "&" marks the letter and is not drawn.
QString shownCaption(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    const QStringList lines = text.split(u'\n');
    for (const auto &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int widestWord(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    const QStringList words = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (const auto &word : words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// Takes every shortcut and every letter of a child window the program would act on, and records
// who would have got it.
class ShortcutRecorder final : public QObject
{
public:
    ShortcutRecorder() { qApp->installEventFilter(this); }
    ~ShortcutRecorder() override { qApp->removeEventFilter(this); }

    QPointer<QObject> receiver;
    bool ambiguous = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == ui::ChildMnemonics::pressEvent()) {
            receiver = watched;
            ambiguous = false;
            event->accept();
            return true;
        }
        if (event->type() != QEvent::Shortcut)
            return false;
        receiver = watched;
        ambiguous = static_cast<QShortcutEvent *>(event)->isAmbiguous();
        return true;
    }
};

// The part of a column (or header section) at `left`, `width` wide, that a view `view` wide
// shows with nothing scrolled; 0 when it lies out of sight, to be scrolled to.
int shownWidth(int left, int width, int view)
{
    if (left >= view || width <= 0)
        return 0;
    return std::min(left + width, view) - std::max(left, 0);
}

// The rows of a grid the user sees: its fixed rows and the lines its view shows.
QList<int> shownRows(const ui::FlexGrid *grid)
{
    QList<int> rows;
    for (int row = 0; row < grid->Rows(); ++row) {
        const int top = grid->rowViewportPosition(row);
        if (row < grid->FixedRows()
            || (!grid->isRowHidden(row) && top < grid->viewport()->height()
                && top + grid->rowHeight(row) > 0))
            rows << row;
    }
    return rows;
}

// Tables show their first columns while they are checked.
void scrollToTheLeft(QWidget *window)
{
    const auto views = window->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views)
        view->horizontalScrollBar()->setValue(0);
    settle();
}

// Each letter a window marks is marked by one of the controls it shows in the mode only: a
// letter two controls share presses neither of them, and one a disabled control shows beside
// the control it presses tells the user it would do what that control cannot. (Cancel and Close
// may share one, as a mode shows only one of them.)
void checkLettersUnique(const WalkStep &step, QStringList &faults)
{
    QMap<int, QStringList> sharing;
    const auto controls = step.window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        const int key = ui::mnemonicKey(ui::mnemonicCaption(control));
        if (key && control->isVisible() && control->window() == step.window->window())
            sharing[key] << name(control);
    }
    for (auto shared = sharing.cbegin(); shared != sharing.cend(); ++shared) {
        if (shared.value().size() > 1)
            faults << u"Alt+%1 is marked by %2"_s.arg(QKeySequence(shared.key()).toString(),
                                                      shared.value().join(u", "_s));
    }
}

void checkAccelerators(app::frmMdiMain &main, const WalkStep &step, QStringList &faults)
{
    QSet<int> menuLetters;
    const auto menus = main.menuBar()->actions();
    for (const QAction *menu : menus) {
        if (menu->isVisible())
            menuLetters.insert(ui::mnemonicKey(menu->text()));
    }
    QSet<int> tried;
    const auto controls = step.window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        const int key = ui::mnemonicKey(ui::mnemonicCaption(control));
        if (!key || !menuLetters.contains(key) || tried.contains(key) || !control->isVisible()
            || !control->isEnabled() || control->window() != step.window->window())
            continue;
        tried.insert(key);
        ShortcutRecorder recorder;
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : step.window, Qt::Key(key), Qt::AltModifier);
        settle();
        const QString letter = QKeySequence(key).toString();
        if (!recorder.receiver || !ui::isInside(recorder.receiver, step.window)
            || recorder.ambiguous) {
            faults << u"Alt+%1 of %2 goes to %3"_s.arg(
                letter, name(control), recorder.receiver ? name(recorder.receiver) : u"nothing"_s);
        }
        if (QAction *open = main.menuBar()->activeAction()) {
            faults << u"Alt+%1 opens the menu %2"_s.arg(letter, shownCaption(open->text()));
            if (open->menu())
                open->menu()->close();
        }
    }
}

void checkTexts(const WalkStep &step, QStringList &faults)
{
    const auto cut = [&faults](const QWidget *control, const QString &text) {
        faults << u"%1 shows \"%2\" cut short"_s.arg(name(control), text);
    };
    if (!step.frame->windowTitle().isEmpty() && step.frame->width() < ui::titleWidth(step.frame))
        faults << u"the caption \"%1\" is cut short"_s.arg(step.frame->windowTitle());

    const auto widgets = step.window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        const QFontMetrics metrics(widget->font());
        const QStyle *style = widget->style();
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            const QString text = label->buddy() ? shownCaption(label->text()) : label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                continue;
            const QRect room = label->contentsRect();
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(room.width()) <= room.height()
                                  : widestLine(metrics, text) <= room.width();
            if (!fits)
                cut(label, text);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            const QString text = shownCaption(button->text());
            const auto *tool = qobject_cast<const QToolButton *>(button);
            const auto toolStyle = tool ? tool->toolButtonStyle() : Qt::ToolButtonTextBesideIcon;
            if (text.isEmpty() || toolStyle == Qt::ToolButtonIconOnly) // the text is a tip
                continue;
            int room = button->width();
            if (const auto *push = qobject_cast<const QPushButton *>(button)) {
                // The label is drawn, centred and clipped, inside the button's contents; a
                // pixel on each side keeps it off the frame.
                QStyleOptionButton option;
                option.initFrom(push);
                if (push->autoDefault())
                    option.features |= QStyleOptionButton::AutoDefaultButton;
                if (push->isDefault())
                    option.features |= QStyleOptionButton::DefaultButton;
                room =
                    style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width() - 2;
            } else if (qobject_cast<const QCheckBox *>(button)
                       || qobject_cast<const QRadioButton *>(button)) {
                room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
                        + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            }
            const bool iconShown = !button->icon().isNull() && toolStyle != Qt::ToolButtonTextOnly;
            const int icon = iconShown ? button->iconSize().width() + 4 : 0;
            if (widestLine(metrics, text) + icon > room)
                cut(button, text);
        } else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget)) {
            // A date or number box shows its whole text in its inner box.
            const auto *inner = spin->findChild<QLineEdit *>();
            if (inner && !spin->text().isEmpty()
                && widestLine(inner->fontMetrics(), spin->text()) + 4 > inner->width())
                cut(spin, spin->text());
        } else if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
            // A short box, made as wide as the few characters it takes, shows them whole: one
            // too narrow shows their start only. (A long box scrolls through its text, a path
            // or an address; the inner box of a list or a date box is the list's.)
            const QWidget *owner = line->parentWidget();
            if (line->text().isEmpty() || line->echoMode() != QLineEdit::Normal
                || line->maxLength() > shortBox || qobject_cast<const QComboBox *>(owner)
                || qobject_cast<const QAbstractSpinBox *>(owner))
                continue;
            QStyleOptionFrame option;
            option.initFrom(line);
            option.lineWidth =
                line->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, line)
                                   .marginsRemoved(line->textMargins());
            // The box keeps a couple of pixels beside its text for the cursor.
            if (widestLine(metrics, line->text()) + 4 > room.width())
                cut(line, line->text());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            // The chosen item shows whole in the list's box, beside its arrow.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            const QRect field = style->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const QString text = combo->currentText();
            if (!text.isEmpty() && widestLine(metrics, text) + 4 > field.width())
                cut(combo, text);
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            if (!box->title().isEmpty() && box->width() < box->minimumSizeHint().width())
                cut(box, shownCaption(box->title()));
        } else if (const auto *grid = qobject_cast<const ui::FlexGrid *>(widget)) {
            for (int col = 0; col < grid->Cols(); ++col) {
                const int room = shownWidth(grid->columnViewportPosition(col),
                                            grid->columnWidth(col),
                                            grid->viewport()->width());
                if (grid->isColumnHidden(col) || room <= 0)
                    continue;
                for (const int row : shownRows(grid)) {
                    const QString text = grid->TextMatrix(row, col);
                    if (text.isEmpty())
                        continue;
                    const int margins = grid->textWidth(row, col) - widestLine(metrics, text);
                    if (!grid->wordWrap()) {
                        if (grid->textWidth(row, col) > room)
                            cut(grid, text);
                        continue;
                    }
                    // Wrapped, each word within the column, and the lines it wraps into within
                    // the row (a row holds one line at least).
                    const int wrapWidth = std::max(1, room - margins + textLayoutRoom);
                    const QRect wrapped = metrics.boundingRect(
                        QRect(0, 0, wrapWidth, 100000), Qt::TextWordWrap, text);
                    const bool oneLine = wrapped.height() < 2 * metrics.lineSpacing();
                    if (widestWord(metrics, text) + margins > room
                        || (!oneLine && wrapped.height() > grid->rowHeight(row)))
                        cut(grid, text);
                }
            }
        } else if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
            if (!header->model() || header->orientation() != Qt::Horizontal)
                continue;
            // The label is drawn inside the section less a margin on each side, and beside the
            // sort arrow when the section shows one.
            const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                const int room = shownWidth(header->sectionViewportPosition(section),
                                            header->sectionSize(section),
                                            header->viewport()->width());
                if (header->isSectionHidden(section) || room <= 0)
                    continue;
                const QString text =
                    header->model()->headerData(section, header->orientation()).toString();
                const int arrow =
                    header->isSortIndicatorShown() && header->sortIndicatorSection() == section
                        ? header->height() / 2 + 2 * margin
                        : 0;
                if (!text.isEmpty() && widestLine(metrics, text) + 2 * margin + arrow > room)
                    cut(header, text);
            }
        }
    }
}

// Buttons that stand over one another: a window squeezed under its contents lays its buttons
// over each other rather than cut their captions.
void checkCoveredButtons(const WalkStep &step, QStringList &faults)
{
    QList<std::pair<const QAbstractButton *, QRect>> shown;
    const auto buttons = step.window->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        if (button->isVisible() && button->window() == step.window->window())
            shown.append(
                std::pair(button, QRect(button->mapTo(step.window, QPoint()), button->size())));
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (shown.at(i).second.intersects(shown.at(j).second))
                faults << u"%1 and %2 stand over one another"_s.arg(name(shown.at(i).first),
                                                                    name(shown.at(j).first));
        }
    }
}

void checkColumns(const WalkStep &step, QStringList &faults)
{
    const auto grids = step.window->findChildren<ui::FlexGrid *>();
    for (ui::FlexGrid *grid : grids) {
        if (!grid->isVisible())
            continue;
        grid->horizontalScrollBar()->setValue(0);
        const int view = grid->viewport()->width();
        for (int col = 0; col < grid->Cols(); ++col) {
            if (grid->isColumnHidden(col) || grid->columnWidth(col) == 0)
                continue;
            const int left = grid->columnViewportPosition(col);
            if (left < view && left > view - sliverPixels)
                faults << u"%1 shows a sliver of column %2 at its right edge"_s.arg(name(grid))
                              .arg(col);
        }
        if (grid->FixedRows() == 0 && grid->Rows() == 0 && grid->horizontalScrollBar()->isVisible())
            faults << u"%1 scrolls sideways with nothing to show"_s.arg(name(grid));
    }
}

void checkSize(const WalkStep &step, QStringList &faults)
{
    // A child window opens within the work area, whose size is the smallest screen's.
    if (step.child && step.opening && !step.frame->isMaximized()) {
        const QRect frame = step.frame->geometry();
        if (frame.right() >= workArea.width() || frame.bottom() >= workArea.height())
            faults << u"the window opens at %1,%2 %3x%4, past the edge of the work area"_s
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height());
    }
    // A window counts at the size it stands at, and at its least size; a maximised one takes
    // whatever room the screen leaves it, so only its least size counts.
    QSize size = step.frame->isMaximized() ? QSize() : step.frame->frameGeometry().size();
    size = size.expandedTo(step.frame->minimumSizeHint()).expandedTo(step.frame->minimumSize());
    if (size.width() > workArea.width() || size.height() > workArea.height()) {
        faults << u"the window is %1x%2, larger than the %3x%4 a 1366x768 screen leaves it"_s
                      .arg(size.width())
                      .arg(size.height())
                      .arg(workArea.width())
                      .arg(workArea.height());
    }
}

// A control the user types into or chooses in: Tab must reach it whenever it can be used.
bool takesInput(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent))
        return false; // the inner box of a combo or a date box: the control itself counts
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return !box->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        return !spin->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(control))
        return !text->isReadOnly();
    return qobject_cast<const QComboBox *>(control) || qobject_cast<const QCheckBox *>(control)
           || qobject_cast<const QRadioButton *>(control);
}

void checkTabReach(const WalkStep &step, QStringList &faults)
{
    const auto controls = step.window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (!control->isVisible() || !control->isEnabled() || !takesInput(control))
            continue;
        const QWidget *target = control->focusProxy() ? control->focusProxy() : control;
        if (!(target->focusPolicy() & Qt::TabFocus))
            faults << u"Tab never reaches %1"_s.arg(name(control));
    }
}

// A button is reached by Tab or by its Alt letter.
void checkButtonReach(const WalkStep &step, QStringList &faults)
{
    const auto buttons = step.window->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        if (!button->isVisible() || !button->isEnabled() || qobject_cast<const QCheckBox *>(button)
            || qobject_cast<const QRadioButton *>(button))
            continue;
        if (!(button->focusPolicy() & Qt::TabFocus) && !ui::mnemonicKey(button->text()))
            faults << u"neither Tab nor a letter reaches %1"_s.arg(name(button));
    }
}

// Whether a control of the window outside `view` takes the focus by Tab.
bool anotherTabStop(const QWidget *window, const QWidget *view)
{
    const auto controls = window->findChildren<QWidget *>();
    return std::any_of(controls.cbegin(), controls.cend(), [view](const QWidget *control) {
        return control != view && !ui::isInside(control, view) && control->isVisible()
               && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
    });
}

// Tab and Shift+Tab go from a grid or list to the next and the previous control (a grid that is
// the window's one control keeps it).
void checkTabLeavesGrids(const WalkStep &step, QStringList &faults)
{
    const auto views = step.window->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        if (!view->isVisible() || !view->isEnabled() || !(view->focusPolicy() & Qt::TabFocus)
            || view->window() != step.window->window() || !anotherTabStop(step.window, view))
            continue;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            view->setFocus(Qt::TabFocusReason);
            settle();
            if (!view->hasFocus() && !ui::isInside(QApplication::focusWidget(), view))
                break; // the grid hands its focus on at once (a box over its cell)
            QTest::keyClick(QApplication::focusWidget(), key);
            settle();
            QWidget *focus = QApplication::focusWidget();
            if (focus && (focus == view || ui::isInside(focus, view)))
                faults << u"%1 keeps the focus in %2"_s.arg(
                    key == Qt::Key_Tab ? u"Tab"_s : u"Shift+Tab"_s, name(view));
        }
    }
}

void checkCentred(app::frmMdiMain &main, const WalkStep &step, QStringList &faults)
{
    if (!step.opening || step.child || step.placesItself || !step.frame->isWindow())
        return;
    const QRect frame = step.frame->frameGeometry();
    const QRect available = main.screen()->availableGeometry();
    QPoint expected = main.geometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
    // Kept on the screen; a window larger than the screen starts at its top left.
    expected.setX(
        std::max(available.left(), std::min(expected.x(), available.right() - frame.width())));
    expected.setY(
        std::max(available.top(), std::min(expected.y(), available.bottom() - frame.height())));
    if ((frame.topLeft() - expected).manhattanLength() > 4) {
        faults << u"the window stands at %1,%2, not centred on the main window (%3,%4)"_s
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(expected.x())
                      .arg(expected.y());
    }
}

// A document window viewing no document shows its last stored one, as >| shows it: a stored
// document shows the commands that act on it (Modify, Print, a cancel of its own). True when the
// window views it then.
bool showLastDocument(QWidget *window)
{
    auto *document = qobject_cast<kit::DocumentWindow *>(window);
    auto *last = window->findChild<QPushButton *>(u"cmdLast"_s);
    if (!document || document->mode() != kit::DocumentWindow::View || document->isLoaded() || !last
        || !last->isVisible() || !last->isEnabled())
        return false;
    last->click();
    settle();
    return document->mode() == kit::DocumentWindow::View && document->isLoaded();
}

bool closeWithOwnCommand(QWidget *window)
{
    for (const auto &buttonName : closingButtons) {
        auto *button = window->findChild<QPushButton *>(buttonName);
        if (button && button->isVisible() && button->isEnabled()) {
            button->click();
            settle();
            return true;
        }
    }
    return false;
}

} // namespace

bool showOnTheSmallestScreen(app::frmMdiMain &main)
{
    main.showNormal();
    main.move(0, 0);
    settle();
    // The bars the program shows stay; the screen's own and those the program may show
    // beside the work area are taken off it.
    const QSize area = main.mdiArea()->size();
    main.resize(main.size() - (area - workArea));
    return QTest::qWaitForWindowActive(&main) && main.mdiArea()->size() == workArea;
}

QStringList builtForms()
{
    QStringList built;
    const auto &registry = core::windowRegistry();
    const auto forms = registry.forms();
    for (const auto &form : forms) {
        if (!registry.find(form)->built())
            continue;
        built << form;
        for (const ModeOpening &opening : modeOpenings) {
            if (form == QStringView(opening.form))
                built << form + u'(' + QString::fromUtf16(opening.name) + u')';
        }
    }
    return built;
}

core::OpenFor sampleOpening(const QString &form)
{
    core::OpenFor openFor;
    for (const ModeOpening &opening : modeOpenings) {
        if (form == registeredForm(form) + u'(' + QString::fromUtf16(opening.name) + u')')
            openFor.mode = opening.mode;
    }
    if (form == u"frmPrescription"_s) { // opens for a visit only
        openFor.patientCode = sampleVisit;
        openFor.year = u"2026"_s;
        openFor.documentNo = u"1"_s;
    }
    if (form == u"frmMIndoorPatient"_s) { // opens for the sample stay a patient search found
        const QString current = core::globals().gstrCurrentYear;
        openFor.patientCode = u"1"_s;
        openFor.ipdNo = u"1"_s;
        openFor.year = current.isEmpty() ? u"2026"_s : current;
    }
    // Shown for the sample visit, as their openers do.
    if (QStringList{u"frmPrescriptionOrbelle"_s,
                    u"frmQuestionairre"_s,
                    u"frmQuestionairreHistory"_s,
                    u"frmPrescriptionHistoryOrbelle"_s}
            .contains(form))
        openFor.patientCode = sampleVisit;
    return openFor;
}

namespace {

// Two outdoor visits (the first with a doctor's line) and a lab visit of the working day, for
// the views of a day, each with its time as the desks save it.
void addSampleDay(const QSqlDatabase &db, const QString &year)
{
    const QDate today = platform::clock::today();
    const QVariantList date{
        today.toString(u"dd"_s), today.toString(u"MM"_s), today.toString(u"yyyy"_s)};
    struct DayVisit
    {
        const char16_t *table;
        const char16_t *serial;
        const char16_t *code;
        const char16_t *salutation;
        const char16_t *address;
        double fees;
        int lineType;
    };
    const DayVisit visits[] = {
        {u"", u"11", u"V1", u"Mr.", u"MAIN ROAD", 350, 3},
        {u"", u"12", u"V2", u"Mrs.", u"STATION ROAD", 200, 0},
        {u"InvestigationOnly", u"11", u"L1", u"Mr.", u"CIVIL LINES", 500, 4},
    };
    for (const DayVisit &v : visits) {
        const QString suffix = QString::fromUtf16(v.table);
        const QVariantList key{QString::fromUtf16(v.serial), QString::fromUtf16(v.code), year};
        db::run(
            db,
            u"INSERT INTO OutDoor"_s + suffix
                + u" (SnoYear, PatientCode, OldPatientCode, fYear, Day, Month, Year,"
                  u" Salutation, Name, Age, AgePeriod, Sex, Add1, ClientCode, TimeHr, timeMin)"
                  u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'SAMPLE PATIENT', '40', 'Years', 'M', ?, '1',"
                  u" 10, 30)"_s,
            QVariantList{key[0], key[1], key[1], year} + date
                + QVariantList{QString::fromUtf16(v.salutation), QString::fromUtf16(v.address)});
        db::run(db,
                u"INSERT INTO OutDoorProc"_s + suffix
                    + u" (SnoYear, PatientCode, fYear, Day, Month, Year, BillFees) VALUES"
                      u" (?, ?, ?, ?, ?, ?, ?)"_s,
                key + date + QVariantList{v.fees});
        if (v.lineType != 0)
            db::run(db,
                    u"INSERT INTO OutDoorProcBill"_s + suffix
                        + u" (SnoYear, PatientCode, fYear, SlNo, TypeCode, ProcCode, ProcFees)"
                          u" VALUES (?, ?, ?, 1, ?, '1', ?)"_s,
                    key + QVariantList{v.lineType, v.fees});
    }
}

} // namespace

void addSampleRows(const QSqlDatabase &db)
{
    const auto &tables = db::declaredTables();
    for (const auto &table : tables) {
        if (table.temporary || !hasColumns(table, {u"Code"_s, u"Name"_s}))
            continue;
        const QString name = db::quoted(table.name);
        try {
            // Tables that ship with rows (the facility list, the built-in user) keep them alone.
            const auto rows = db::scalar(db, u"SELECT COUNT(*) FROM "_s + name);
            if (rows && rows->toInt() > 0)
                continue;
            db::run(db,
                    u"INSERT INTO "_s + name + u" (Code, Name) VALUES (?, ?)"_s,
                    {u"1"_s, table.name == u"RoomType"_s ? u"PRIVATE ROOM"_s : u"SAMPLE ROW"_s});
        } catch (const db::Error &) {
            // a table whose rows need more than a code and a name stays as it is
        }
    }
    db::run(db,
            u"INSERT INTO "_s + db::quoted(u"User"_s)
                + u" (Code, Name, UserName) VALUES (?, ?, ?)"_s,
            {u"1"_s, u"SAMPLE USER"_s, u"SAMPLE"_s});
    db::run(db,
            u"INSERT INTO NoticeBoard (Code, FromCode, ToCode, Message, DateDay, DateMonth,"
            u" DateYear) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            {u"1"_s,
             u"0000000000"_s,
             u"1"_s,
             u"The lab closes early on Saturday."_s,
             u"16"_s,
             u"01"_s,
             u"2026"_s});
    // A visit and a stay of the year, so that the document windows can be walked in their
    // modes for a stored document too.
    const QString current = core::globals().gstrCurrentYear;
    const QString year = current.isEmpty() ? u"2026"_s : current;
    // The visit, at the outdoor, dental and consultation desks; the outdoor one is also the one
    // the windows that open only for a visit are walked on. It has its time, as every visit a
    // desk saves has: a desk that shows a visit without one refuses to leave its time box.
    for (const auto &[visit, header] : {std::pair{u"OutDoor", u"OutDoorProc"},
                                        std::pair{u"DentalOutDoor", u"DentalOutDoorProc"},
                                        std::pair{u"OutDoorC", u"OutDoorProcC"}}) {
        db::run(db,
                u"INSERT INTO "_s + QString::fromUtf16(visit)
                    + u" (SnoYear, PatientCode, OldPatientCode, fYear, Name, Day, Month, Year,"
                      u" TimeHr, timeMin) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 10, 30)"_s,
                {u"1"_s,
                 sampleVisit,
                 sampleVisit,
                 year,
                 u"SAMPLE PATIENT"_s,
                 u"16"_s,
                 u"01"_s,
                 u"2026"_s});
        db::run(db,
                u"INSERT INTO "_s + QString::fromUtf16(header)
                    + u" (SnoYear, SnoOldYear, PatientCode, OldPatientCode, fYear, Day, Month,"
                      u" Year) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {u"1"_s, u"1"_s, sampleVisit, sampleVisit, year, u"16"_s, u"01"_s, u"2026"_s});
    }
    db::run(db,
            u"UPDATE Indoor SET IPDNo = ?, Year = ?, DateAdmDate = ?, DateAdmMonth = ?,"
            u" DateAdmYear = ?, DateDiscDate = '', DateDiscMonth = '', DateDiscYear = ''"
            u" WHERE Code = ?"_s,
            {u"1"_s, year, u"16"_s, u"01"_s, u"2026"_s, u"1"_s});
    // A bill of the stay with lines of several kinds.
    db::run(db,
            u"INSERT INTO IndoorBill (PatientCode, BillNo, BillDateDay, BillDateMonth,"
            u" BillDateYear, DiscountAmount, TotalAmount, GrandTotalAmount, UserName, UserCode,"
            u" Year) VALUES ('1', '1', '16', '01', '2026', 50, 3450, 3400, 'SAMPLE', '1', ?)"_s,
            {year});
    const QString billLine = u"INSERT INTO IndoorBillDetail (BillNo, SlNo, DiagCode, InvCode, Qty,"
                             u" Rate, Amount, TypeCode, Description, UserName, UserCode, Year)"
                             u" VALUES ('1', ?, ?, ?, ?, ?, ?, ?, ?, 'SAMPLE', '1', ?)"_s;
    db::run(db, billLine, {1, u""_s, u""_s, 1, 2000, 2000, 2, u"APPENDICECTOMY"_s, year});
    db::run(db, billLine, {2, u""_s, u"1"_s, 1, 250, 250, 1, u""_s, year});
    db::run(db, billLine, {3, u"1"_s, u"1"_s, 2, 300, 600, 4, u""_s, year});
    db::run(db, billLine, {4, u""_s, u""_s, 1, 600, 600, 9, u"BED CHARGES"_s, year});
    // A medicine due and a receipt of that stay, to walk their windows in modification.
    for (const auto table : {u"MedicinePending", u"MedicineDueReceipt"})
        db::run(db,
                u"INSERT INTO "_s + QString::fromUtf16(table)
                    + u" (Code, PatientCode, Amount, Day, Month, Year, FYear)"
                      u" VALUES ('1', '1', 100, '16', '01', '2026', ?)"_s,
                {year});
    // A patient of the older receipt forms (their rows carry no financial year) with a
    // consultation and a procedure receipt, to walk those forms with a receipt loaded.
    db::run(
        db,
        u"INSERT INTO OutDoor (SnoYear, SnoMonth, PatientCode, OldPatientCode, fYear, Salutation,"
        u" Name, Age, AgePeriod, Sex, FHName, Add1, Day, Month, Year) VALUES ('2', '1', 'O2',"
        u" 'O2', '', 'Mr.', 'SAMPLE PATIENT', '40', 'Years', 'M', 'SAMPLE FATHER', 'MAIN ROAD',"
        u" '16', '01', '2026')"_s);
    db::run(db,
            u"INSERT INTO OutDoorConsult (SnoYear, SnoOldYear, SnoMonth, FYear, ConDr, ConFees,"
            u" RegFees, Discount, TimeHr, timeMin, Day, Month, Year) VALUES ('2', '2', '1', '',"
            u" '1', 300, 50, 0, 10, 30, '16', '01', '2026')"_s);
    db::run(db,
            u"INSERT INTO OutDoorProc (SnoYear, SnoOldYear, SnoMonth, fYear, BillFees, Discount,"
            u" Day, Month, Year) VALUES ('3', '2', '2', '', 450, 0, '16', '01', '2026')"_s);
    db::run(db,
            u"INSERT INTO OutDoorProcBill (SnoYear, fYear, SlNo, ProcCode, ProcFees) VALUES ('3',"
            u" '', 1, '1', 450)"_s);
    addSampleDay(db, year);
    // The sample bed stands in the sample room, a room of the ward "PRIVATE ROOM".
    db::run(db, u"UPDATE Room SET RoomTypeCode = '1', RoomNo = 1, RoomNoLastNo = 1"_s);
    db::run(db, u"UPDATE Bed SET RoomCode = '1', BedNo = 1, BedVisible = 1"_s);
    // The older modify forms' codes have no row in the facility list: the administrator the
    // windows are walked as holds them.
    core::saveFacilityRights(
        db,
        u"0000000000"_s,
        {{u"T3"_s, {true, true, true, true}}, {u"T4"_s, {true, true, true, true}}});
}

bool walkWindow(app::frmMdiMain &main,
                const QString &form,
                const std::function<void(const WalkStep &)> &visit,
                const std::function<void()> &closed)
{
    const core::WindowEntry *entry = core::windowRegistry().find(registeredForm(form));
    Q_ASSERT(entry && entry->built());
    bool opened = false;
    const auto walk = [&](QWidget *window) {
        opened = true;
        // A window may close itself while it settles (a report with nothing to show): it is
        // then gone, and there is nothing left to walk.
        const QPointer<QWidget> alive = window;
        settle();
        if (!alive)
            return;
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        WalkStep step{form,
                      {},
                      window,
                      frame ? static_cast<QWidget *>(frame) : window,
                      frame != nullptr,
                      entry->placement == core::Placement::OwnPosition,
                      true};
        auto *modes = dynamic_cast<kit::WindowModes *>(window);
        const QStringList names = modes ? modes->modeNames() : QStringList{QString()};
        for (const auto &mode : names) {
            if (modes && !modes->enterMode(mode))
                continue;
            settle();
            step.mode = mode;
            visit(step);
            step.opening = false;
            if (showLastDocument(window)) {
                step.mode = u"shown"_s;
                visit(step);
            }
        }
        if (modes)
            modes->enterMode(names.constFirst());
        QPointer<QWidget> stillThere = window;
        if (!closeWithOwnCommand(window) && stillThere)
            window->close();
        if (closed)
            closed();
        if (stillThere && stillThere->isVisible())
            stillThere->close();
        main.mdiArea()->closeAllSubWindows();
        settle();
    };

    // The window opens in the active main window, as a user meets it: a window walked before may
    // have left none active, and then no focus moves, nor what the window does on them.
    if (QApplication::activeWindow() != &main) {
        main.activateWindow();
        if (!QTest::qWaitForWindowActive(&main))
            qWarning("the main window did not become active");
    }
    // A modal window holds the walk until it closes: it is walked while it shows.
    QTimer whileModal;
    whileModal.setSingleShot(true);
    QObject::connect(&whileModal, &QTimer::timeout, &whileModal, [&] {
        if (QWidget *modal = QApplication::activeModalWidget())
            walk(modal);
    });
    if (entry->opening == core::Opening::Modal)
        whileModal.start(0);
    QPointer<QWidget> window = main.open(registeredForm(form), sampleOpening(form));
    whileModal.stop();
    if (!opened && window)
        walk(window);
    return opened;
}

QStringList windowFaults(app::frmMdiMain &main, const WalkStep &step)
{
    QStringList faults;
    checkLettersUnique(step, faults);
    if (step.child)
        checkAccelerators(main, step, faults);
    scrollToTheLeft(step.window);
    checkTexts(step, faults);
    checkCoveredButtons(step, faults);
    checkColumns(step, faults);
    checkCentred(main, step, faults);
    checkSize(step, faults);
    checkTabReach(step, faults);
    checkButtonReach(step, faults);
    checkTabLeavesGrids(step, faults);
    return faults;
}

QStringList framesLeftBehind(app::frmMdiMain &main)
{
    QStringList faults;
    const auto frames = main.mdiArea()->subWindowList();
    for (const QMdiSubWindow *frame : frames) {
        if (frame->isVisible() && (!frame->widget() || frame->widget()->isHidden()))
            faults << u"an empty child-window frame \"%1\" is left behind"_s.arg(
                frame->windowTitle());
    }
    return faults;
}

} // namespace support
