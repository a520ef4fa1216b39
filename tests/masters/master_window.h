#pragma once

#include <kit/MasterForm.h>
#include <kit/data/master_source.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/workstation.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVariantMap>

#include <functional>

// Drives a master window by its control names, as a user would.
namespace masterwindow {

using namespace Qt::StringLiterals;

inline QLineEdit *field(const QWidget *form, int index)
{
    auto *box = form->findChild<QLineEdit *>(kit::MasterForm::arrayName(u"txtFields"_s, index));
    Q_ASSERT(box);
    return box;
}

inline QCheckBox *check(const QWidget *form, int index)
{
    auto *box = form->findChild<QCheckBox *>(kit::MasterForm::arrayName(u"chkFields"_s, index));
    Q_ASSERT(box);
    return box;
}

inline QPushButton *button(const QWidget *form, const QString &name)
{
    auto *command = form->findChild<QPushButton *>(name);
    Q_ASSERT(command);
    return command;
}

inline QLineEdit *findBox(const QWidget *form)
{
    return form->findChild<QLineEdit *>(u"txtFind"_s);
}

inline platform::ui::FlexGrid *list(const QWidget *form)
{
    return form->findChild<platform::ui::FlexGrid *>(u"msgName"_s);
}

inline QString listName(const QWidget *form)
{
    const auto *grid = list(form);
    return grid->Row() < 0 ? QString() : grid->TextMatrix(grid->Row(), 0);
}

inline QStringList listNames(const QWidget *form)
{
    QStringList names;
    const auto *grid = list(form);
    for (int row = 0; row < grid->Rows(); ++row)
        names << grid->TextMatrix(row, 0);
    return names;
}

inline bool shown(const QWidget *form, const QString &name)
{
    return form->findChild<QWidget *>(name)->isVisible();
}

// Shows the window and makes it the active one, so that focus and visibility are real.
inline void open(QWidget *form)
{
    form->show();
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// Lets the two seconds after the last key in the find box pass at once.
inline void letFindExpire(const QWidget *form)
{
    auto *timer = form->findChild<QTimer *>(u"Timer"_s);
    QVERIFY(timer);
    if (!timer->isActive())
        return;
    const int interval = timer->interval();
    timer->setInterval(0);
    QTRY_VERIFY(!timer->isActive());
    timer->setInterval(interval);
}

inline void click(const QWidget *form, const QString &name)
{
    button(form, name)->click();
}

// Replaces the box's text by typing, key by key.
inline void type(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

inline QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

inline void insert(const QString &table, const QStringList &columns, const QVariantList &values)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << u"?"_s;
    platform::db::run(platform::db::connection(),
                      u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s) + u") VALUES ("_s
                          + marks.join(u", "_s) + u')',
                      values);
}

inline QVariant read(const QString &sql, const QVariantList &values = {})
{
    const auto value = platform::db::scalar(platform::db::connection(), sql, values);
    return value ? *value : QVariant();
}

// A user holding the given rights on one facility code and nothing else.
inline void grantRights(const QString &facility, bool view, bool add, bool edit, bool remove)
{
    using platform::db::yn;
    insert(u"UserRights"_s,
           {u"UserCode"_s, u"FacilityCode"_s, u"ViewR"_s, u"AddR"_s, u"EditR"_s, u"DeleteR"_s},
           {u"5"_s, facility, yn(view), yn(add), yn(edit), yn(remove)});
}

// Work done at another workstation, on a thread and a connection of its own. What failed; empty
// when it was done.
inline QString atOtherWorkstation(const platform::db::Config &config,
                                  const support::Workstation::Work &work)
{
    support::Workstation station(config, u"elsewhere"_s, work);
    station.start();
    station.wait();
    return station.failure;
}

// Another workstation's master window over the table: it reads the rows, changes those columns
// of the row of the code and saves, as its window does. What failed; empty when it saved.
inline QString saveElsewhere(const platform::db::Config &config,
                             const QString &table,
                             const QString &code,
                             const QVariantMap &values)
{
    return atOtherWorkstation(config, [&](const QSqlDatabase &db) {
        kit::clsMaster source;
        source.InitializeObj(table, db);
        source.FindName(code);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            source.setValue(value.key(), value.value());
        source.Update();
    });
}

// Runs the script on the pick list once it shows modally; a script that leaves it open, or a
// list that never shows, ends with Cancel so that no test blocks.
inline void whenPickListShows(std::function<void(QDialog *)> script, int attempts = 50)
{
    QTimer::singleShot(20, qApp, [script, attempts] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != u"frmHelpMasterList"_s) {
            if (attempts > 0)
                whenPickListShows(script, attempts - 1);
            return;
        }
        script(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace masterwindow
