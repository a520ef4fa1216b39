/*
 * Keeps the program-wide table of windows by form name and passes requests to open one on to the
 * installed host. Modules fill the table through add() or planned(), and governingFacility() reads
 * the rights code back from it. openWindow() does not look into the table itself, so nothing opens
 * until setWindowHost() has been called.
 */
#include "windows.h"

#include <QObject>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace core {

namespace {

WindowHost *installedHost = nullptr;

} // namespace

WindowEntry &WindowRegistry::add(const QString &form, WindowFactory create, const QString &facility)
{
    // The key ignores case, so "frmUser" and "FRMUSER" collide here, while m_order keeps the
    // spelling given.
    const QString key = form.toUpper();
    if (m_entries.contains(key))
        qFatal("The window %s is registered twice", qPrintable(form));
    m_order.append(form);
    WindowEntry entry;
    entry.form = form;
    entry.create = std::move(create);
    entry.facility = facility;
    // The reference points into the hash, where a later insertion may move it: change the entry at
    // once and don't keep it.
    return *m_entries.insert(key, std::move(entry));
}

WindowEntry &WindowRegistry::planned(const QString &form, const QString &facility)
{
    return add(form, {}, facility);
}

const WindowEntry *WindowRegistry::find(const QString &form) const
{
    const auto found = m_entries.constFind(form.toUpper());
    return found == m_entries.cend() ? nullptr : &*found;
}

WindowRegistry &windowRegistry()
{
    static WindowRegistry registry;
    return registry;
}

QString governingFacility(const QString &formName)
{
    const WindowEntry *entry = windowRegistry().find(formName);
    return entry ? entry->facility : QString();
}

QString formName(const QObject *window)
{
    if (const QVariant given = window->property("formName"); given.isValid())
        return given.toString();
    const QString name = QString::fromLatin1(window->metaObject()->className());
    // Without a colon lastIndexOf() gives -1, so mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(u':') + 1);
}

void setFormName(QObject *window, const QString &form)
{
    window->setProperty("formName", form);
}

void setWindowHost(WindowHost *host)
{
    installedHost = host;
}

WindowHost *windowHost()
{
    return installedHost;
}

QWidget *openWindow(const QString &form, const OpenFor &openFor)
{
    return installedHost ? installedHost->open(form, openFor) : nullptr;
}

} // namespace core
