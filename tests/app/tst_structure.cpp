#include <app/frmMdiMain.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The program's sources, read as text.
QList<std::pair<QString, QString>> sources()
{
    QList<std::pair<QString, QString>> files;
    const QString root = QStringLiteral(HOSPITAL_SOURCE_DIR) + u"/src"_s;
    QDirIterator it(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.append({file.fileName().mid(root.size() + 1), QString::fromUtf8(file.readAll())});
    }
    return files;
}

// The string literals of a source's text (plain and raw), its comments and character literals
// skipped.
QStringList stringLiterals(const QString &text)
{
    QStringList literals;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (text.mid(i, 2) == u"//"_s) {
            const qsizetype end = text.indexOf(u'\n', i);
            i = end < 0 ? n : end;
        } else if (text.mid(i, 2) == u"/*"_s) {
            const qsizetype end = text.indexOf(u"*/"_s, i + 2);
            i = end < 0 ? n : end + 2;
        } else if (text.mid(i, 2) == u"R\""_s
                   && (i == 0 || !text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == u'u')) {
            const qsizetype open = text.indexOf(u'(', i + 2);
            const QString close = u')' + text.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = text.indexOf(close, open + 1);
            literals << text.mid(open + 1, (end < 0 ? n : end) - open - 1);
            i = end < 0 ? n : end + close.size();
        } else if (c == u'"') {
            qsizetype j = i + 1;
            while (j < n && text.at(j) != u'"' && text.at(j) != u'\n')
                j += text.at(j) == u'\\' ? 2 : 1;
            literals << text.mid(i + 1, j - i - 1);
            i = j + 1;
        } else if (c == u'\'') {
            qsizetype j = i + 1;
            while (j < n && text.at(j) != u'\'' && text.at(j) != u'\n')
                j += text.at(j) == u'\\' ? 2 : 1;
            i = j + 1;
        } else {
            ++i;
        }
    }
    return literals;
}

} // namespace

// Rules of the program's structure that a newcomer could break without noticing: every window
// is registered once by its module, edition differences live in the edition table only, the
// shared services of core hold no widget code, and statements are written in the stores only.
class tst_structure : public QObject
{
    Q_OBJECT

private slots:
    void everyFormClassIsRegisteredAndBuilt();
    void everyOpenedFormIsRegistered();
    void editionFormsAreRegistered();
    void editionDesksAreTheirEditionsOwn();
    void editionIsComparedOnlyInTheEditionTable();
    void unregisteredFormOpensNothing();
    void coreIncludesNoWidgetHeader();
    void sqlStandsInStoresOnly();
};

void tst_structure::everyFormClassIsRegisteredAndBuilt()
{
    // A window class (frm...) of a module. The main window and the start-up dialogs of app are
    // the program itself, and the kits' dialogs are opened by the kit code that owns them.
    const QStringList notOpenedByName{u"frmMdiMain"_s, u"frmUnit"_s, u"frmShift"_s};
    for (const auto &[path, text] : sources()) {
        const QString name = QFileInfo(path).completeBaseName();
        if (!path.endsWith(u".h"_s) || !name.startsWith(u"frm"_s) || notOpenedByName.contains(name)
            || path.startsWith(u"kit/"_s))
            continue;
        const core::WindowEntry *entry = core::windowRegistry().find(name);
        QVERIFY2(entry, qPrintable(name + u" is not registered"_s));
        QVERIFY2(entry->built(), qPrintable(name + u" is registered without its factory"_s));
    }
}

void tst_structure::everyOpenedFormIsRegistered()
{
    // Every form that code opens by name: through the registry, the main window, a command.
    static const QRegularExpression opened(
        uR"re((?:openWindow|open|bringToFront|openedWindow|makeCompanion)\(\s*u"(frm\w+)")re"_s);
    int found = 0;
    for (const auto &[path, text] : sources()) {
        auto matches = opened.globalMatch(text);
        while (matches.hasNext()) {
            const QString form = matches.next().captured(1);
            ++found;
            QVERIFY2(core::windowRegistry().find(form),
                     qPrintable(path + u" opens the unregistered "_s + form));
        }
    }
    QVERIFY(found > 20);
}

void tst_structure::editionFormsAreRegistered()
{
    for (const int number : core::editionNumbers() + QList<int>{0}) {
        const core::Edition &edition = core::edition(number);
        for (const QString &form : {edition.outdoorDesk,
                                    edition.labDesk,
                                    edition.admissionForm,
                                    edition.clientForm,
                                    edition.bedMapWindow}) {
            if (!form.isEmpty())
                QVERIFY2(core::windowRegistry().find(form),
                         qPrintable(u"edition %1: "_s.arg(number) + form));
        }
    }
}

// A desk form of an edition's own belongs to that edition alone, and is laid out by its rules.
void tst_structure::editionDesksAreTheirEditionsOwn()
{
    int desks = 0;
    for (const int number : core::editionNumbers()) {
        const core::Edition &edition = core::edition(number);
        if (edition.outdoorDesk == u"frmOutDoorAll"_s)
            continue;
        ++desks;
        QCOMPARE(&core::editionDesk(edition.outdoorDesk), &edition.outdoor);
    }
    QCOMPARE(desks, 3);
}

void tst_structure::editionIsComparedOnlyInTheEditionTable()
{
    // Edition knowledge anywhere but the edition table: the edition number compared or switched
    // on, the row of a numbered edition asked for, or a list of editions kept for a rule.
    static const QList<std::pair<const char *, QRegularExpression>> patterns{
        {"a comparison with the edition",
         QRegularExpression(
             uR"((\bgintCoCode|\bcoCode|\bCo_Code)\s*(==|!=|<=|>=|<(?![<=])|>(?![>=]))|)"
             uR"((==|!=|<=|>=|<|>)\s*(core::)?globals\(\)\.gintCoCode|)"
             uR"(\bedition\s*(==|!=|<=|>=)\s*\d|)"
             uR"(\d\s*(==|!=)\s*(\w+(\.|->|::))*(edition|coCode)\b)"_s)},
        {"a switch on the edition",
         QRegularExpression(uR"(switch\s*\([^)]*(gintCoCode|coCode|edition)\s*\))"_s)},
        {"the row of a numbered edition", QRegularExpression(uR"(\bedition\s*\(\s*\d+)"_s)},
        {"a list of editions",
         QRegularExpression(
             uR"((QList|QSet|QVector)<(int|\w*Edition\w*)>\s*&?\s*\w*[eE]ditions?\b|)"
             uR"(\b\w+In\s*\(\s*\{\s*\d+)"_s)},
    };
    QStringList found;
    for (const auto &[path, text] : sources()) {
        if (path == u"core/registry/editions.cpp")
            continue;
        for (const auto &[what, pattern] : patterns) {
            auto matches = pattern.globalMatch(text);
            while (matches.hasNext())
                found << path + u": "_s + QLatin1StringView(what) + u": "_s
                             + matches.next().captured(0);
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_structure::unregisteredFormOpensNothing() // and an unbuilt one says so
{
    support::Fixture fixture;
    fixture.setEdition(7);
    fixture.loginAs(u"0000000000"_s, u"Administrator"_s);
    app::frmMdiMain window;
    QCOMPARE(window.open(u"frmNoSuchWindow"_s), nullptr);
    // Known, not built yet (every window of the program is built: one is made known here): told
    // in a line.
    core::windowRegistry().planned(u"frmKnownNotBuilt"_s);
    QCOMPARE(window.open(u"frmKnownNotBuilt"_s), nullptr);
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"The window frmKnownNotBuilt is not part of this version yet"_s});
    fixture.messages().clear();
    window.run(u"mnuTransactionsOutDoor"_s); // edition 7's desk
    QVERIFY(fixture.messages().texts().isEmpty());
    QVERIFY(window.open(u"frmDoctor"_s) != nullptr);
    QCOMPARE(core::openWindow(u"frmNoSuchWindow"_s), nullptr);
}

void tst_structure::coreIncludesNoWidgetHeader()
{
    // A header of Qt's widgets module, or of our widgets: of platform/ui only the message
    // service and the error guard serve core.
    const QString widgets = QLibraryInfo::path(QLibraryInfo::HeadersPath) + u"/QtWidgets/"_s;
    QVERIFY2(QFileInfo::exists(widgets + u"QWidget"_s), qPrintable(widgets));
    static const QRegularExpression include(uR"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"_s,
                                            QRegularExpression::MultilineOption);
    const QStringList servicesOfUi{u"platform/ui/messages.h"_s, u"platform/ui/guard.h"_s};
    int checked = 0;
    for (const auto &[path, text] : sources()) {
        if (!path.startsWith(u"core/"_s))
            continue;
        auto matches = include.globalMatch(text);
        while (matches.hasNext()) {
            const QString header = matches.next().captured(1);
            const bool widget =
                header.startsWith(u"QtWidgets"_s)
                || (header.startsWith(u'Q') && QFileInfo::exists(widgets + header))
                || (header.startsWith(u"platform/ui/"_s) && !servicesOfUi.contains(header))
                || header.startsWith(u"kit/"_s);
            QVERIFY2(!widget, qPrintable(path + u" includes "_s + header));
            ++checked;
        }
    }
    QVERIFY(checked > 100);
}

void tst_structure::sqlStandsInStoresOnly()
{
    // A statement, or a piece of one, written in a text of the program outside the database
    // layer and the stores. Comments may name a statement.
    static const QRegularExpression statement(
        uR"(\b(SELECT|INSERT\s+INTO|UPDATE\s+\w+\s+SET|DELETE\s+FROM|CREATE\s+(TABLE|INDEX|UNIQUE)|)"
        uR"(DROP\s+(TABLE|INDEX)|ALTER\s+TABLE|FROM\s+\w+|WHERE|ORDER\s+BY|GROUP\s+BY|PRAGMA)\b)"_s);
    static const QRegularExpression store(uR"(_store\.(cpp|h)$)"_s);
    QStringList found;
    int read = 0;
    for (const auto &[path, text] : sources()) {
        if (path.startsWith(u"platform/db/"_s) || store.match(path).hasMatch())
            continue;
        for (const QString &literal : stringLiterals(text)) {
            ++read;
            if (const auto match = statement.match(literal); match.hasMatch())
                found << path + u": "_s + literal.left(70).simplified();
        }
    }
    QVERIFY(read > 1000);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

HOSPITAL_TEST(tst_structure)
#include "tst_structure.moc"
