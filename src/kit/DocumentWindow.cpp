/*
 * Runs a document entry window from its DocumentDescription: modes, rights, browsing, focus,
 * saving and deleting. Much of the work goes to member objects, which this class keeps in step
 * through the current mode and the key of the loaded document. setFormMode is where a mode takes
 * hold; modeRight, from the rights last read, says whether its editing is allowed. saveDocument
 * checks mode and rights again, leaves the focused field, and sends the write through m_version,
 * as deleteDocument does with a removal.
 */
#include "DocumentWindow.h"

#include <core/data/document_key.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <kit/document/field_focus.h>
#include <kit/document/loaded_version.h>
#include <kit/document/save_flow.h>
#include <kit/document/window_rights.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

QLineEdit *namedBox(const QWidget *window, const QString &name)
{
    // findChild given a null name matches any line edit, so a window that names no box must get
    // nullptr here.
    return name.isEmpty() ? nullptr : window->findChild<QLineEdit *>(name);
}

} // namespace

// The parts are built from m_description, so it has to be initialised before them. The number box
// is looked up at once, so it must already be a child of the window by then.
DocumentWindow::DocumentWindow(const DocumentDescription &description, QWidget *parent)
    : QWidget(parent)
    , m_description(description)
    , m_header(this, m_description.frames)
    , m_bar(this, m_description.commands)
    , m_lists(this, m_description.lists, m_description.codeNames, m_description.picks)
    , m_modes(m_description.modes, m_description.conditionalModes)
    , m_number(namedBox(this, m_description.numberBox))
    , m_browse(m_description.browse)
    , m_rights(std::make_unique<WindowRights>(m_description.facility))
    , m_focus(std::make_unique<FieldFocus>(this, m_description.leaveUnchecked))
    , m_typing(std::make_unique<EntryTyping>(this))
    , m_version(std::make_unique<LoadedVersion>())
{
    for (const char16_t *name : {u"cmdFirst", u"cmdPrevious", u"cmdNext", u"cmdLast"}) {
        if (QPushButton *browseButton = m_bar.button(QString::fromUtf16(name))) {
            const QString which = QString::fromUtf16(name);
            connect(browseButton, &QPushButton::clicked, this, [this, which] { browse(which); });
        }
    }
}

// Defined where the types held by the unique_ptr members are complete, which their deletion needs.
DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::placeArrowsAfter(const QString &field, const QList<QPushButton *> &arrows)
{
    m_header.placeArrowsAfter(field, arrows);
}

QFormLayout *DocumentWindow::frameLayout(const QString &name) const
{
    return m_header.frameLayout(name);
}

QPushButton *DocumentWindow::button(const QString &caption, const QString &name)
{
    return ui::commandButton(caption, name);
}

void DocumentWindow::gatherBrowsing(QWidget *frame)
{
    m_bar.gatherBrowsing(frame);
}

bool DocumentWindow::commandAllowed(const QString &name) const
{
    return m_bar.allowed(name, *m_rights);
}

void DocumentWindow::onCommand(const QString &name, const std::function<void()> &handler)
{
    // Handlers add up: a second call for the same button makes both run. With this as context, the
    // connection ends with the window.
    connect(commandButton(name), &QPushButton::clicked, this, handler);
}

void DocumentWindow::clearFields()
{
    m_header.clear();
}

void DocumentWindow::fillPicks()
{
    m_lists.fillPicks();
}

void DocumentWindow::fillLists()
{
    m_lists.fill();
}

void DocumentWindow::showCodeNames()
{
    m_lists.showCodeNames();
}

void DocumentWindow::takeKnownName(const QString &nameField)
{
    m_lists.takeKnownName(nameField);
}

QGridLayout *DocumentWindow::frameGrid()
{
    return m_header.grid(m_description.grid, m_description.stretchRow);
}

void DocumentWindow::readRights()
{
    m_rights->read();
}

// Answers from what readRights last took in, which is why enterDocumentMode and saveDocument call
// that first.
bool DocumentWindow::right(core::Right right) const
{
    return m_rights->has(right);
}

// Asks through holdsNow instead of the rights last read, and tells the user of a refusal. An empty
// refusal text falls back to the one about saving.
bool DocumentWindow::mayDo(core::Right right, const QString &refusal) const
{
    const bool held = m_rights->holdsNow(right);
    if (!held)
        ui::messages().information(refusal.isEmpty() ? tr("You have no right to save here.")
                                                     : refusal);
    return held;
}

bool DocumentWindow::mayDo(core::OtherRight right, const QString &refusal) const
{
    const bool held = m_rights->holdsNow(right);
    if (!held)
        ui::messages().information(refusal);
    return held;
}

// With the Edit right and nothing loaded, Modify is held and View is not. A held View does not
// mean editing: setFormMode turns that off for View in any case.
bool DocumentWindow::modeRight(int mode) const
{
    switch (mode) {
    case View:
        return right(core::Right::Edit) && isLoaded();
    case Modify:
        return right(core::Right::Edit);
    case NewEntry:
        return right(core::Right::Add);
    default:
        return false;
    }
}

void DocumentWindow::setCondition(const QString &name, bool holds)
{
    m_modes.setCondition(name, holds);
}

// A right not held does not stop the mode: it is taken with held false and without editing.
// Callers that want a refusal use enterDocumentMode. m_mode changes after the controls are set, so
// a failure in m_modes.take leaves the old mode.
void DocumentWindow::setFormMode(int mode)
{
    // A control that had the focus and is disabled or hidden by the mode: the focus stays in
    // the window, on the control itself when the mode gives it back, else on the next one.
    keepFocusThrough(this, [&] {
        const QScopedValueRollback taking(m_takingMode, true);
        ui::guard(u"setFormMode"_s, [&] {
            const bool held = modeRight(mode);
            m_modes.take(this, mode, held);
            m_mode = mode;
            setEditing(mode != View && held);
            m_bar.hideRefused(*m_rights);
            afterMode(mode);
        });
    });
}

bool DocumentWindow::focusNextPrevChild(bool next)
{
    // Qt asks for the next child when a focused control is disabled or hidden. Answering true
    // while a mode is taken, without moving, leaves the focus for keepFocusThrough to settle.
    return m_takingMode || QWidget::focusNextPrevChild(next);
}

QStringList DocumentWindow::modeNames() const
{
    QStringList names;
    for (const NamedMode &named : m_description.namedModes)
        names << named.name;
    return names;
}

bool DocumentWindow::enterMode(const QString &name)
{
    for (const NamedMode &named : m_description.namedModes) {
        if (named.name == name)
            return enterDocumentMode(named.mode);
    }
    return false;
}

bool DocumentWindow::enterDocumentMode(int mode)
{
    readRights();
    // View may be entered without its right; the others are refused before the mode changes.
    if (mode != View && !modeRight(mode))
        return false;
    setFormMode(mode);
    // setFormMode returns nothing and its guard takes errors, so the mode reached tells whether it
    // worked.
    return m_mode == mode;
}

void DocumentWindow::setBrowse(const DocumentBrowse &browse)
{
    m_browse = browse;
}

// A loaded document with a blank year counts as none: the current year is used.
QString DocumentWindow::browseYear() const
{
    if (m_loaded && !m_loaded->year.trimmed().isEmpty())
        return m_loaded->year.trimmed();
    return core::globals().gstrCurrentYear;
}

void DocumentWindow::browse(const QString &which)
{
    // An unset first means the window does not browse. mayLeaveEntry comes before the lookup, so
    // an entry that may not be left stops the move.
    if (!m_browse.first || !mayLeaveEntry())
        return;
    const QString year = m_browse.year ? m_browse.year() : browseYear();
    const QString typed = numberBox() ? numberBox()->text().trimmed() : QString();
    if (!browsingMoves(m_browse, which, typed))
        return;
    QString number;
    if (ui::guard(u"browse"_s, [&] { number = browsedNumber(m_browse, which, year, typed); }))
        browseTo(number, year);
}

void DocumentWindow::proposeNumber(const QString &number)
{
    m_number.propose(number);
}

bool DocumentWindow::numberTyped() const
{
    return m_number.typed();
}

void DocumentWindow::showDrawnNumber(const QString &drawn, const QString &message)
{
    m_number.showDrawn(drawn, message);
}

SaveChecks DocumentWindow::saveChecks() const
{
    return saveChecksFor(
        m_description.checkFocus, m_description.blankLineBetweenChecks, m_description.checksJoined);
}

SaveChecks DocumentWindow::requiredChecks() const
{
    return requiredChecks(saveChecks());
}

// Takes the checks made so far, so a window can put its own ahead of the required fields.
SaveChecks DocumentWindow::requiredChecks(SaveChecks checks) const
{
    return failBlankFields(this, m_description.required, checks);
}

bool DocumentWindow::timeGiven(const QString &field, const QString &message) const
{
    // kit:: is needed: the member of the same name would hide the free function.
    return kit::timeGiven(this, field, message);
}

void DocumentWindow::onGotFocus(QWidget *field, const std::function<void()> &handler)
{
    m_focus->onGotFocus(field, handler);
}

void DocumentWindow::onLostFocus(QWidget *field, const std::function<void()> &handler)
{
    m_focus->onLostFocus(field, handler);
}

void DocumentWindow::onValidate(QWidget *field, const std::function<bool()> &check)
{
    m_focus->onValidate(field, check);
}

bool DocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only looks on: the event goes to the base class whatever take does with it.
    m_focus->take(watched, event);
    return QWidget::eventFilter(watched, event);
}

void DocumentWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad carries KeypadModifier and must count as a plain key.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    QPushButton *escape = m_modes.escapeButton();
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        if (escape && escape->isVisible() && escape->isEnabled())
            escape->click();
        // A plain Escape ends here even when no button takes it.
        return;
    }
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A focused button goes ahead of the mode's Enter button; with neither, Enter moves on like
    // Tab.
    if (auto *pressed = qobject_cast<QPushButton *>(QApplication::focusWidget())) {
        pressed->click();
        return;
    }
    QPushButton *enter = m_modes.enterButton();
    if (enter && enter->isVisible() && enter->isEnabled()) {
        enter->click();
        return;
    }
    focusNextChild();
}

bool DocumentWindow::saveDocument()
{
    if (m_mode != NewEntry && m_mode != Modify)
        return false;
    readRights(); // a right taken away meanwhile counts at once
    // A document not stored yet is added, whichever mode the window reached it in.
    if (!modeRight(m_mode) || (!isLoaded() && !right(core::Right::Add))) {
        ui::messages().information(tr("You have no right to save here."));
        return false;
    }
    // What the control with the focus holds is saved as it shows: it is left first, as a click
    // on Save leaves it; one whose check refused that click keeps it, and nothing is saved.
    const auto leaveFocused = [this] {
        return !m_focus->keptFocus() && leaveFocusFor(this, commandButton(u"cmdSave"_s));
    };
    // Picks are settled only once the focused field has been left, and writeDocument is wrapped so
    // that it runs through m_version.
    return saveEntry(this,
                     *m_typing,
                     {[this, leaveFocused] { return leaveFocused() && m_lists.settlePicks(); },
                      [this] { return blnSave(); },
                      [this] { writeOverLoaded([this] { writeDocument(); }); },
                      [this] { afterSave(); },
                      m_description.saveProcedure});
}

void DocumentWindow::readingDocument()
{
    m_version->reading(db::connection());
}

// No key means no loaded document, and browseYear then gives the current year. m_version gets the
// same key, so change the loaded document through here to keep the two in step.
void DocumentWindow::setLoaded(const std::optional<DocumentKey> &key)
{
    m_loaded = key;
    m_version->loaded(db::connection(), documentTable(), key);
}

void DocumentWindow::writeOverLoaded(const std::function<void()> &write)
{
    m_version->writeOver(db::connection(),
                         documentTable(),
                         core::documentChangedText(m_description.documentName),
                         write);
}

bool DocumentWindow::deleteDocument(const QString &procedure, const std::function<void()> &remove)
{
    // deleteWith gets the removal already wrapped in deleteOver, so a direct call of remove would
    // bypass m_version.
    return deleteWith(procedure, [&] {
        m_version->deleteOver(db::connection(),
                              documentTable(),
                              core::documentNotDeletedText(m_description.documentName),
                              remove);
    });
}

bool DocumentWindow::mayLeaveEntry()
{
    return m_typing->mayLeave();
}

void DocumentWindow::markTyped()
{
    m_typing->markTyped();
}

void DocumentWindow::setEditing(bool editing)
{
    m_typing->setEditing(editing);
}

} // namespace kit
