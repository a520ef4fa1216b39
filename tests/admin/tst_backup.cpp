#include <admin/frmBackup.h>
#include <core/data/document_key.h>
#include <core/session/backup.h>
#include <core/session/globals.h>
#include <core/session/login.h>
#include <kit/document/loaded_version.h>
#include <platform/db/backup.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/restore_stamp.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <platform/db/versions.h>
#include <platform/settings/clock.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/versions.h>
#include <support/widgets.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_backup : public QObject
{
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void backupWhileAnotherWorkstationWritesRestoresIdentically();
    void backupWindowWritesTheDatedFile();
    void stoppedBackupLeavesTheEarlierFileAndNothingElse();
    void backupOntoAFullDiskSaysSoAndLeavesNothing_data();
    void backupOntoAFullDiskSaysSoAndLeavesNothing();
    void unfitFileIsRefusedWithNothingChanged_data();
    void unfitFileIsRefusedWithNothingChanged();
    void restoreIsRefusedWhileOthersAreLoggedIn();
    void restoreIsRefusedWhileAnotherWorkstationIsConnected();
    void restoreSaysWhatItRemovesAndAsksNoFirst();
    void actionsNeedTheirRights();
    void restoreMakesWhatTheFileLacks_data();
    void restoreMakesWhatTheFileLacks();
    void backupKeepsUniqueIndexesAndARestoreIntoSqliteMakesTheRest();
    void damageFoundWhileCopyingRestoresNothing_data();
    void damageFoundWhileCopyingRestoresNothing();
    void windowAnswersWhileTheRestoreRuns();
    void cancelWhileTheRestoreWaitsRestoresNothingAndSaysSo_data();
    void cancelWhileTheRestoreWaitsRestoresNothingAndSaysSo();
    void stopAtAnyReportRestoresAllOrNothing_data();
    void stopAtAnyReportRestoresAllOrNothing();
    void restorePutsTheVersionCounterAboveBoth_data();
    void restorePutsTheVersionCounterAboveBoth();
    void workstationRestoredUnderIsToldAndSavesNothing();
    void restoringWorkstationGoesOnAfterItsConnectionsAreLost();
};

namespace {

using support::child;

QString normalised(const QVariant &value, db::Type type)
{
    if (value.isNull())
        return u"<null>"_s;
    switch (type) {
    case db::Type::Number:
    case db::Type::Amount:
        return QString::number(value.toDouble(), 'g', 17);
    case db::Type::Integer:
    case db::Type::YesNo:
    case db::Type::Ordinal:
        return QString::number(value.toLongLong());
    case db::Type::Text:
    case db::Type::Memo:
        break;
    }
    return value.toString();
}

// Every row of every declared table, as comparable text, in a fixed order.
QStringList contents(const QSqlDatabase &db)
{
    QStringList rows;
    for (const auto &table : db::declaredTables()) {
        // What a restore leaves of its own: its mark, the versions' counter moved above the one
        // of the data it replaced, and the restoring user logged in at its workstation.
        if (table.temporary || table.name == db::restoreStampTable().name)
            continue;
        QStringList names;
        for (const auto &column : table.columns)
            names << (column.name == u"LoginRun" ? u"''"_s : db::quoted(column.name));
        auto query =
            db::run(db, u"SELECT "_s + names.join(u", "_s) + u" FROM "_s + db::quoted(table.name));
        while (query.next()) {
            QStringList values{table.name};
            for (int i = 0; i < table.columns.size(); ++i)
                values << normalised(query.value(i), table.columns.at(i).type);
            if (table.name == db::documentVersionTable().name && values.at(1).isEmpty()
                && values.at(2).isEmpty())
                continue;
            rows << values.join(u'|');
        }
    }
    rows.sort();
    return rows;
}

// What `read` finds in a backup file, read on a connection of its own that only reads.
QStringList readFile(const QString &path,
                     const std::function<QStringList(const QSqlDatabase &)> &read)
{
    const QString name = u"backup-reader"_s;
    QStringList found;
    {
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open())
            found = read(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return found;
}

// The contents of a backup file.
QStringList fileContents(const QString &path)
{
    return readFile(path, contents);
}

// The names of the indexes a backup file holds, in lower case.
QStringList fileIndexes(const QString &path)
{
    return readFile(path, [](const QSqlDatabase &db) {
        QStringList names;
        auto query = db::run(db, u"SELECT lower(name) FROM sqlite_master WHERE type = 'index'"_s);
        while (query.next())
            names << query.value(0).toString();
        return names;
    });
}

// Saves pairs of rows, one in NoticeBoard and one in DrUnit, in one transaction each, until
// stopped: a consistent copy holds as many of the one as of the other.
class Writer : public QThread
{
public:
    explicit Writer(const db::Config &config)
        : m_config(config)
    {}
    std::atomic<int> saved = 0;
    std::atomic<bool> stop = false;
    QString failure;

protected:
    void run() override
    {
        const QString name = u"writer"_s;
        try {
            const auto conn = db::open(m_config, name);
            for (int i = 1; !stop; ++i) {
                db::Transaction transaction(conn);
                const QString code = u"w%1"_s.arg(i);
                db::run(conn,
                        u"INSERT INTO NoticeBoard (Code, Message) VALUES (?, ?)"_s,
                        {code, u"written meanwhile"_s});
                db::run(conn, u"INSERT INTO DrUnit (Code, Name) VALUES (?, ?)"_s, {code, code});
                transaction.commit();
                ++saved;
            }
        } catch (const db::Error &error) {
            failure = error.description();
        }
        db::close(name);
    }

private:
    db::Config m_config;
};

void fillSomeRows(const QSqlDatabase &db)
{
    db::Transaction transaction(db);
    for (int i = 1; i <= 300; ++i) {
        db::run(db,
                u"INSERT INTO NoticeBoard (Code, FromCode, ToCode, Message, DateDay, DateMonth,"
                u" DateYear) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {QString::number(i),
                 u"0000000000"_s,
                 u"0000000000"_s,
                 u"Message's text %1"_s.arg(i),
                 u"15"_s,
                 u"06"_s,
                 u"2026"_s});
    }
    db::run(db, u"UPDATE CompInfo SET RegFees = ?, cName = ?"_s, {12.75, u"City Hospital"_s});
    transaction.commit();
}

QString backupPath(const support::Fixture &fixture)
{
    return QDir(fixture.folder()).filePath(u"20260615.db"_s);
}

// What a restore asks before it runs, of a backup taken on the fixture's day at 10:30.
QStringList restoreQuestions()
{
    return {u"File already exists, Replace"_s,
            u"The restore replaces the whole database, for every workstation, by the backup taken "
            u"on 15/06/2026 at 10:30: every document saved after that moment (visits, admissions, "
            u"bills, receipts, vouchers and all the rest) is removed, and the numbers they took "
            u"will be given again. Restore this backup?"_s};
}

// Both of a restore's questions answered Yes.
void planRestore(support::Fixture &fixture)
{
    fixture.messages().planAnswer(ui::Answer::Yes);
    fixture.messages().planAnswer(ui::Answer::Yes);
}

// Gives `count` documents a new version each, one commit each: the counter moves on by one a
// commit.
void moveVersionsOn(const QSqlDatabase &db, int count)
{
    for (int i = 0; i < count; ++i) {
        db::Transaction transaction(db);
        db::touchVersions(db, u"NoticeBoard"_s, {QString::number(i)});
        transaction.commit();
    }
}

// The write's refusal after the connection was lost: an operation that meets the lost connection
// first may fail as such, and the next one opens it again. Empty when the write went through.
QString refusalAfterLoss(const std::function<void()> &write)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            write();
            return {};
        } catch (const db::Error &error) {
            if (error.isRefusedValue())
                return error.description();
            if (!error.isConnectionLost())
                return u"failed: "_s + error.description();
        }
    }
    return u"the connection stayed lost"_s;
}

// Makes the backup file one of an earlier version, which carried no digest: its pages alone.
void withoutDigest(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(100);
    QCOMPARE(header.size(), 100);
    const auto byte = [&header](int at) { return qint64(quint8(header.at(at))); };
    const qint64 pageSize = byte(16) << 8 | byte(17);
    const qint64 pages = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    QVERIFY(pages > 0);
    QVERIFY(file.resize((pageSize == 1 ? 65536 : pageSize) * pages));
}

// Makes the backup file one of an earlier version, without a digest, by the statements given.
void asEarlierBackup(const QString &path, const QStringList &statements)
{
    withoutDigest(path);
    {
        auto file = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"older"_s);
        file.setDatabaseName(path);
        QVERIFY(file.open());
        for (const QString &statement : statements)
            db::run(file, statement);
        file.close();
    }
    QSqlDatabase::removeDatabase(u"older"_s);
}

// A patient whose name is long enough to be found in the file and damaged inside.
const QString longName = u"RAMCHANDRA VISHWANATH DESHPANDE KULKARNI OF NAGPUR"_s;

void addLongNamedPatient(const QSqlDatabase &db)
{
    db::run(db,
            u"INSERT INTO OutDoor (SnoYear, PatientCode, Day, Month, Year, Name, fYear)"
            " VALUES ('7', 'P7', '15', '06', '2026', ?, '2026')"_s,
            {longName});
}

// Overwrites 32 bytes in the middle of the first text of the file that holds `text`.
void damageInside(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = text.toUtf8();
    const qint64 at = file.readAll().indexOf(bytes);
    QVERIFY(at > 0);
    QVERIFY(file.seek(at + (bytes.size() - 32) / 2));
    QCOMPARE(file.write(QByteArray(32, 'X')), 32);
}

const QString restoredUnder =
    u"The database was restored from a backup of 15/06/2026 10:30 at another workstation; what "
    u"was saved after that moment is gone. Log in again."_s;

} // namespace

void tst_backup::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("dated") << u"20260131.db"_s << true;
    QTest::newRow("blank") << u"  "_s << false;
    QTest::newRow("parent") << u".."_s << false;
    QTest::newRow("with a folder") << u"../Hospital.db"_s << false;
    QTest::newRow("absolute") << u"/etc/passwd"_s << false;
    QTest::newRow("drive") << u"C:x.db"_s << false;
    QTest::newRow("backslash") << u"a\\b.db"_s << false;
}

void tst_backup::fileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(core::isPlainFileName(name), plain);
    QCOMPARE(core::backupFileName(QDate(2026, 1, 31)), u"20260131.db"_s);
}

void tst_backup::backupWhileAnotherWorkstationWritesRestoresIdentically()
{
    support::Fixture fixture;
    fillSomeRows(fixture.db());
    db::run(fixture.db(), u"UPDATE \"User\" SET LoggedIn = 1 WHERE Code = ?"_s, {u"0000000000"_s});
    const QString path = backupPath(fixture);

    Writer writer(fixture.config());
    writer.start();
    QTRY_VERIFY_WITH_TIMEOUT(writer.saved >= 20 || writer.isFinished(), 60000);
    db::writeBackup(fixture.db(), path);
    const int savedAtBackup = writer.saved;
    QTRY_VERIFY_WITH_TIMEOUT(writer.saved >= savedAtBackup + 20 || writer.isFinished(), 60000);
    writer.stop = true;
    QVERIFY(writer.wait(60000));
    QCOMPARE(writer.failure, QString());

    QCOMPARE(db::checkBackup(path), db::BackupCheck::Valid);
    QVERIFY(!QFile::exists(path + u"-wal"_s));
    const QStringList saved = fileContents(path);
    const auto written = [&saved](const QString &table) {
        return saved.filter(QRegularExpression(u"^"_s + table + u"\\|w\\d+\\|"_s)).size();
    };
    QVERIFY(written(u"NoticeBoard"_s) > 0);
    QCOMPARE(written(u"NoticeBoard"_s), written(u"DrUnit"_s)); // one moment of the database
    QVERIFY(contents(fixture.db()) != saved); // the writer carried on after the copy

    QCOMPARE(core::restoreDatabase(fixture.db(), path, u"0000000000"_s),
             core::RestoreResult::Restored);
    QCOMPARE(contents(fixture.db()), saved);
}

void tst_backup::backupWindowWritesTheDatedFile()
{
    support::Fixture fixture;
    core::globals().gdtmToday = QDate(2026, 1, 31);
    auto &messages = fixture.messages();
    const QString folder = QDir(fixture.folder()).filePath(u"backups"_s);
    QVERIFY(QDir().mkpath(folder));

    admin::frmBackup form;
    QVERIFY(
        support::looksReadOnly(child<QLineEdit>(form, u"Dir1"_s))); // the folder comes from Browse
    QCOMPARE(child<QLineEdit>(form, u"txtFile"_s)->text(), u"20260131.db"_s);
    QCOMPARE(core::globals().gstrBackupFileName, u"20260131.db"_s);
    QVERIFY(!child<QPushButton>(form, u"cmdRestore"_s)->isVisibleTo(&form));
    messages.planFile(folder);
    child<QPushButton>(form, u"cmdBrowse"_s)->click();
    child<QPushButton>(form, u"cmdBackup"_s)->click();
    const QString path = QDir(folder).filePath(u"20260131.db"_s);
    QCOMPARE(messages.lastText(), u"Backup taken "_s);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(fileContents(path), contents(fixture.db()));

    // A second backup of the day asks first; No keeps the earlier file.
    db::run(fixture.db(), u"UPDATE CompInfo SET cName = ?"_s, {u"Changed"_s});
    admin::frmBackup again;
    again.setFolder(folder);
    messages.clear();
    messages.planAnswer(ui::Answer::No);
    child<QPushButton>(again, u"cmdBackup"_s)->click();
    QCOMPARE(messages.texts(), QStringList{u"File already exists, Replace"_s});
    QVERIFY(fileContents(path) != contents(fixture.db()));
    messages.planAnswer(ui::Answer::Yes);
    child<QPushButton>(again, u"cmdBackup"_s)->click();
    QCOMPARE(messages.lastText(), u"Backup taken "_s);
    QCOMPARE(fileContents(path), contents(fixture.db()));

    // A typed name with a folder in it is refused.
    admin::frmBackup typed;
    typed.setFolder(folder);
    child<QLineEdit>(typed, u"txtFile"_s)->setText(u"../escape.db"_s);
    messages.clear();
    child<QPushButton>(typed, u"cmdBackup"_s)->click();
    QCOMPARE(messages.texts(), QStringList{u"Enter the name of a file, without a folder."_s});
    QVERIFY(!QFile::exists(QDir(fixture.folder()).filePath(u"escape.db"_s)));
}

// A backup stopped on its way (a cancel, a failure of the copy) leaves the earlier backup of the
// same name as it was, and none of the files it wrote meanwhile.
void tst_backup::stoppedBackupLeavesTheEarlierFileAndNothingElse()
{
    support::Fixture fixture;
    fillSomeRows(fixture.db());
    const QString folder = QDir(fixture.folder()).filePath(u"backups"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(u"20260615.db"_s);
    db::writeBackup(fixture.db(), path);
    const QStringList earlier = fileContents(path);
    db::run(fixture.db(), u"UPDATE CompInfo SET cName = ?"_s, {u"Changed"_s});

    int reports = 0;
    const auto stop = [&reports](qint64, qint64) {
        ++reports;
        throw db::Error(-1, u"Stopped by the test."_s);
    };
    QVERIFY_THROWS_EXCEPTION(db::Error, db::writeBackup(fixture.db(), path, stop));
    QCOMPARE(reports, 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"20260615.db"_s});
    QCOMPARE(fileContents(path), earlier);
}

namespace {

// A disk with `room` bytes left in one folder, as SQLite's own file layer meets it: while the
// object lives it is SQLite's default layer, which hands every call to the one it replaced, and
// a write that would grow the files of the folder beyond the room fails as on a full disk (the
// shared-memory file of a write-ahead log alike, in its regions).
class FullDisk
{
public:
    FullDisk(const QString &folder, qint64 room)
        : m_folder(QFile::encodeName(QDir(folder).absolutePath() + u'/'))
        , m_room(room)
    {
        m_real = sqlite3_vfs_find(nullptr);
        m_vfs = *m_real;
        m_vfs.szOsFile = int(sizeof(File)) + m_real->szOsFile;
        m_vfs.zName = "full-disk";
        m_vfs.pNext = nullptr;
        m_vfs.xOpen = &FullDisk::open;
        m_vfs.xGetLastError = &FullDisk::lastError;
        current = this;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FullDisk()
    {
        sqlite3_vfs_unregister(&m_vfs);
        current = nullptr;
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    struct alignas(8) File
    {
        sqlite3_file base;
        bool limited;
        int regions;
        sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
    };

    static File *of(sqlite3_file *file) { return reinterpret_cast<File *>(file); }
    static sqlite3_file *real(sqlite3_file *file) { return of(file)->real(); }

    // Takes the growth out of the room; false, and the next error told as ENOSPC, when it lacks.
    bool take(qint64 growth)
    {
        const std::lock_guard lock(m_mutex);
        if (growth > m_room) {
            m_refused = true;
            return false;
        }
        m_room -= growth;
        return true;
    }

    static int open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *out)
    {
        File *own = of(file);
        own->base.pMethods = nullptr;
        own->limited =
            name && qstrncmp(name, current->m_folder.constData(), current->m_folder.size()) == 0;
        own->regions = 0;
        const int rc = current->m_real->xOpen(current->m_real, name, own->real(), flags, out);
        if (rc == SQLITE_OK)
            own->base.pMethods = &methods;
        return rc;
    }
    static int lastError(sqlite3_vfs *, int size, char *text)
    {
        {
            const std::lock_guard lock(current->m_mutex);
            if (current->m_refused) {
                current->m_refused = false;
                return ENOSPC;
            }
        }
        return current->m_real->xGetLastError(current->m_real, size, text);
    }
    // Every other call of a file goes to the layer replaced, as it came.
    template<auto Member>
    struct Forward;
    template<typename Result,
             typename... Args,
             Result (*sqlite3_io_methods::*Member)(sqlite3_file *, Args...)>
    struct Forward<Member>
    {
        static Result call(sqlite3_file *file, Args... args)
        {
            return (real(file)->pMethods->*Member)(real(file), args...);
        }
    };
    static int write(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
    {
        if (of(file)->limited) {
            sqlite3_int64 size = 0;
            real(file)->pMethods->xFileSize(real(file), &size);
            if (!current->take(std::max<qint64>(0, offset + amount - size)))
                return SQLITE_FULL;
        }
        return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
    }
    static int shmMap(sqlite3_file *file, int region, int size, int extend, void volatile **memory)
    {
        File *own = of(file);
        if (own->limited && extend && region >= own->regions) {
            if (!current->take(qint64(region + 1 - own->regions) * size)) {
                // The file is made, as on a full disk, but cannot grow.
                real(file)->pMethods->xShmMap(real(file), region, size, 0, memory);
                *memory = nullptr;
                return SQLITE_IOERR_SHMSIZE;
            }
            own->regions = region + 1;
        }
        return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
    }

    static inline FullDisk *current = nullptr;
    static constexpr sqlite3_io_methods methods = {
        3,
        &Forward<&sqlite3_io_methods::xClose>::call,
        &Forward<&sqlite3_io_methods::xRead>::call,
        &write,
        &Forward<&sqlite3_io_methods::xTruncate>::call,
        &Forward<&sqlite3_io_methods::xSync>::call,
        &Forward<&sqlite3_io_methods::xFileSize>::call,
        &Forward<&sqlite3_io_methods::xLock>::call,
        &Forward<&sqlite3_io_methods::xUnlock>::call,
        &Forward<&sqlite3_io_methods::xCheckReservedLock>::call,
        &Forward<&sqlite3_io_methods::xFileControl>::call,
        &Forward<&sqlite3_io_methods::xSectorSize>::call,
        &Forward<&sqlite3_io_methods::xDeviceCharacteristics>::call,
        &shmMap,
        &Forward<&sqlite3_io_methods::xShmLock>::call,
        &Forward<&sqlite3_io_methods::xShmBarrier>::call,
        &Forward<&sqlite3_io_methods::xShmUnmap>::call,
        &Forward<&sqlite3_io_methods::xFetch>::call,
        &Forward<&sqlite3_io_methods::xUnfetch>::call};

    QByteArray m_folder;
    std::mutex m_mutex;
    qint64 m_room = 0;
    bool m_refused = false;
    sqlite3_vfs *m_real = nullptr;
    sqlite3_vfs m_vfs = {};
};

} // namespace

void tst_backup::backupOntoAFullDiskSaysSoAndLeavesNothing_data()
{
    QTest::addColumn<double>("share"); // of the room the backup takes
    QTest::addColumn<qint64>("more");
    QTest::newRow("no room at all") << 0.0 << qint64(0);
    QTest::newRow("a few pages") << 0.0 << qint64(16384);
    QTest::newRow("half the backup") << 0.5 << qint64(0);
    QTest::newRow("all but its last page") << 1.0 << qint64(-4096);
    // SQLite's copy fits, but the copy's log, which it opens once more, does not.
    QTest::newRow("the copy and its journal") << 1.0 << qint64(4096);
}

// A backup onto a disk that fills up on the way says that the disk is full, and leaves none of
// what it wrote: an earlier backup of the same name stays as it was, and nothing else is there.
void tst_backup::backupOntoAFullDiskSaysSoAndLeavesNothing()
{
    QFETCH(double, share);
    QFETCH(qint64, more);
    support::Fixture fixture;
    fillSomeRows(fixture.db());
    const QString folder = QDir(fixture.folder()).filePath(u"backups"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(u"20260615.db"_s);
    db::writeBackup(fixture.db(), path);
    const QStringList earlier = fileContents(path);
    const qint64 size = QFileInfo(path).size();
    db::run(fixture.db(), u"UPDATE CompInfo SET cName = ?"_s, {u"Changed"_s});

    QString failure;
    {
        const FullDisk disk(folder, std::max<qint64>(0, qint64(size * share) + more));
        try {
            db::writeBackup(fixture.db(), path);
        } catch (const db::Error &error) {
            failure = error.description();
        }
    }
    if (failure.isEmpty() && support::Fixture::postgres() && share == 1.0 && more > 0)
        return; // the server's copy is written without a log: it fits
    QCOMPARE(failure,
             u"The disk of the folder %1 is full: the backup was not written, and nothing of it is "
             u"left there. Make room on that disk, or choose another folder, and take the backup "
             u"again."_s.arg(QDir::toNativeSeparators(QDir(folder).absolutePath())));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"20260615.db"_s});
    QCOMPARE(fileContents(path), earlier);
}

void tst_backup::unfitFileIsRefusedWithNothingChanged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QString foreign = u"The file is not a database of this system, nothing is restored."_s;
    const QString damaged = u"The file is damaged, nothing is restored."_s;
    QTest::newRow("text file") << u"text"_s << foreign;
    QTest::newRow("empty file") << u"empty"_s << foreign;
    QTest::newRow("another program's database") << u"foreign"_s << foreign;
    QTest::newRow("backup cut short") << u"truncated"_s << damaged;
    QTest::newRow("backup overwritten inside") << u"garbled"_s << damaged;
    QTest::newRow("backup damaged inside a text") << u"text damaged"_s << damaged;
    QTest::newRow("backup's digest cut short") << u"digest cut"_s << damaged;
    QTest::newRow("no such file") << u"missing"_s << u"File not found, nothing is restored."_s;
}

void tst_backup::unfitFileIsRefusedWithNothingChanged()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    support::Fixture fixture;
    fillSomeRows(fixture.db());
    const QString path = QDir(fixture.folder()).filePath(u"chosen.db"_s);
    if (kind == u"foreign") {
        auto other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"other-program"_s);
        other.setDatabaseName(path);
        QVERIFY(other.open());
        db::run(other, u"CREATE TABLE Accounts (Id INTEGER, Name TEXT)"_s);
        db::run(other, u"CREATE TABLE NoticeBoard (Code TEXT)"_s);
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"other-program"_s);
    } else if (kind == u"text damaged") {
        addLongNamedPatient(fixture.db());
        db::writeBackup(fixture.db(), path);
        damageInside(path, longName);
    } else if (kind != u"missing") {
        db::writeBackup(fixture.db(), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        if (kind == u"text" || kind == u"empty") {
            file.resize(0);
            if (kind == u"text")
                file.write("Code,Name\n1,Ward\n");
        } else if (kind == u"truncated") {
            file.resize(size / 2);
        } else if (kind == u"digest cut") {
            file.resize(size - 16);
        } else {
            file.seek(4096);
            file.write(QByteArray(int(size / 2), '\xA5'));
        }
    }
    db::run(fixture.db(), u"DELETE FROM NoticeBoard WHERE VAL(Code) > 100"_s); // to restore
    const QStringList before = contents(fixture.db());

    admin::frmBackup form;
    form.setMode(admin::frmBackup::Mode::Restore);
    QCOMPARE(form.windowTitle(), u"Restore"_s);
    form.setFolder(fixture.folder());
    child<QLineEdit>(form, u"txtFile"_s)->setText(u"chosen.db"_s);
    fixture.messages().planAnswer(ui::Answer::Yes);
    child<QPushButton>(form, u"cmdRestore"_s)->click();

    QCOMPARE(fixture.messages().texts(), QStringList{message});
    QCOMPARE(contents(fixture.db()), before);
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void tst_backup::restoreIsRefusedWhileOthersAreLoggedIn()
{
    support::Fixture fixture;
    const QString path = backupPath(fixture);
    db::writeBackup(fixture.db(), path);
    fillSomeRows(fixture.db());
    db::run(
        fixture.db(),
        u"INSERT INTO \"User\" (Code, Name, UserName, LoggedIn, SavingOutDoor) VALUES (?, ?, ?, ?, ?)"_s,
        {u"0000000002"_s, u"Nurse Asha"_s, u"ASHA"_s, 1, 1});
    const QStringList before = contents(fixture.db());

    admin::frmBackup form;
    form.setMode(admin::frmBackup::Mode::Restore);
    form.setFolder(fixture.folder());
    child<QPushButton>(form, u"cmdRestore"_s)->click();
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"Other users are logged in, nothing is restored."_s});
    QCOMPARE(core::restoreDatabase(fixture.db(), path, u"0000000000"_s),
             core::RestoreResult::OthersLoggedIn);
    QCOMPARE(contents(fixture.db()), before);

    // Once the other user has left, the restore goes through; only the restoring user is then
    // marked logged in, whatever the backup held.
    db::run(fixture.db(), u"UPDATE \"User\" SET LoggedIn = 0 WHERE Code = ?"_s, {u"0000000002"_s});
    fixture.messages().clear();
    planRestore(fixture);
    child<QPushButton>(form, u"cmdRestore"_s)->click();
    QCOMPARE(fixture.messages().texts(), restoreQuestions() << u"Restored file "_s);
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 0);
    QCOMPARE(fixture.count(u"\"User\""_s, u"LoggedIn <> 0"_s), 1);
    QCOMPARE(fixture.count(u"\"User\""_s, u"LoggedIn <> 0 AND Code = ?"_s, {u"0000000000"_s}), 1);
}

// A workstation connected to the database refuses a restore, whether a user is marked logged in
// there or not (the mark may have been cleared by a login elsewhere): the server knows its
// sessions. The connections of this program's own run do not count.
void tst_backup::restoreIsRefusedWhileAnotherWorkstationIsConnected()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server that knows its connections");
    support::Fixture fixture;
    const QString path = backupPath(fixture);
    db::writeBackup(fixture.db(), path);
    fillSomeRows(fixture.db());
    const QStringList before = contents(fixture.db());
    const QString refused = u"Another workstation is connected to the database, nothing is "
                            u"restored. Close the program on every other workstation first."_s;
    {
        // another program's connection, as any workstation or tool opens one
        auto other = QSqlDatabase::addDatabase(u"QPSQL"_s, u"other-workstation"_s);
        const db::Config config = fixture.config();
        other.setHostName(config.host);
        other.setPort(config.port);
        other.setDatabaseName(config.database);
        other.setUserName(config.user);
        other.setPassword(config.password);
        QVERIFY(other.open());
        QCOMPARE(db::otherConnections(fixture.db()), 1);

        admin::frmBackup form;
        form.setMode(admin::frmBackup::Mode::Restore);
        form.setFolder(fixture.folder());
        planRestore(fixture);
        child<QPushButton>(form, u"cmdRestore"_s)->click();
        QCOMPARE(fixture.messages().texts(), QStringList{refused});
        // connected between the window's look and the restore: the restore looks again
        QCOMPARE(core::restoreDatabase(fixture.db(), path, u"0000000000"_s),
                 core::RestoreResult::OthersConnected);
        QCOMPARE(contents(fixture.db()), before);
        other.close();
    }
    QSqlDatabase::removeDatabase(u"other-workstation"_s);
    const auto again = fixture.openSecond(u"second"_s); // this program's own: no refusal
    QTRY_COMPARE(db::otherConnections(fixture.db()), 0);
    QCOMPARE(core::restoreDatabase(fixture.db(), path, u"0000000000"_s),
             core::RestoreResult::Restored);
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 0);
}

// Before it runs, a restore says what it removes: every document saved after the moment of the
// backup, which the backup file keeps; the question comes up with No, which restores nothing.
void tst_backup::restoreSaysWhatItRemovesAndAsksNoFirst()
{
    support::Fixture fixture;
    const QString path = backupPath(fixture);
    db::writeBackup(fixture.db(), path);
    QCOMPARE(db::backupMoment(path), QDateTime(QDate(2026, 6, 15), QTime(10, 30)));
    fillSomeRows(fixture.db());
    const QStringList before = contents(fixture.db());
    clock::setFixed(QDateTime(QDate(2026, 6, 16), QTime(9, 5))); // a day later

    admin::frmBackup form;
    form.setMode(admin::frmBackup::Mode::Restore);
    form.setFolder(fixture.folder());
    fixture.messages().planAnswer(ui::Answer::Yes); // the file's question, and no answer more
    child<QPushButton>(form, u"cmdRestore"_s)->click();
    QCOMPARE(fixture.messages().texts(), restoreQuestions());
    QCOMPARE(fixture.messages().shown.last().buttons, ui::Buttons::YesNo);
    QCOMPARE(contents(fixture.db()), before);
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void tst_backup::actionsNeedTheirRights()
{
    support::Fixture fixture;
    const QString path = backupPath(fixture);
    db::writeBackup(fixture.db(), path);
    QFile::remove(path + u".kept"_s);
    QVERIFY(QFile::rename(path, path + u".kept"_s));
    db::run(fixture.db(),
            u"UPDATE UserRights SET ViewR = 0 WHERE FacilityCode IN (?, ?)"_s,
            {u"F3"_s, u"F4"_s});

    admin::frmBackup backup;
    backup.setFolder(fixture.folder());
    child<QPushButton>(backup, u"cmdBackup"_s)->click();
    QVERIFY(!QFile::exists(path));

    QVERIFY(QFile::rename(path + u".kept"_s, path));
    fillSomeRows(fixture.db());
    admin::frmBackup restore;
    restore.setMode(admin::frmBackup::Mode::Restore);
    restore.setFolder(fixture.folder());
    fixture.messages().planAnswer(ui::Answer::Yes);
    child<QPushButton>(restore, u"cmdRestore"_s)->click();
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 300);
    QCOMPARE(fixture.messages().texts(),
             (QStringList{u"You have no right to take a backup."_s,
                          u"You have no right to restore a backup."_s}));
}

void tst_backup::restoreMakesWhatTheFileLacks_data()
{
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("outside a transaction") << false; // by its pages on SQLite
    QTest::newRow("inside a transaction") << true;   // by its rows
}

// A file of an older version, without a column and an index (a backup made on PostgreSQL holds
// no index), without the documents' versions and without a digest: its pages pass their check,
// and the restored data has them all, the column at its default.
void tst_backup::restoreMakesWhatTheFileLacks()
{
    QFETCH(bool, inTransaction);
    support::Fixture fixture;
    const QSqlDatabase db = fixture.db();
    db::run(db,
            u"INSERT INTO OutDoor (SnoYear, PatientCode, Day, Month, Year, Name, Add3, fYear)"
            " VALUES ('5', 'P5', '15', '06', '2026', 'RESTORED', 'NAGPUR', '2026')"_s);
    const QString path = backupPath(fixture);
    db::writeBackup(db, path);
    asEarlierBackup(path,
                    {u"DROP INDEX IF EXISTS ix_outdoor_dateserial"_s,
                     u"ALTER TABLE OutDoor DROP COLUMN Add3"_s,
                     u"DROP TABLE DocumentVersion"_s});
    db::run(db, u"DELETE FROM OutDoor"_s);

    std::optional<db::Transaction> transaction;
    if (inTransaction)
        transaction.emplace(db);
    QCOMPARE(core::restoreDatabase(db, path, u"0000000000"_s), core::RestoreResult::Restored);
    if (transaction)
        transaction->commit();
    QCOMPARE(fixture.count(u"OutDoor"_s, u"Name = 'RESTORED' AND Add3 = ''"_s), 1);
    QVERIFY(db::indexExists(db, u"ix_outdoor_dateserial"_s));
    QCOMPARE(db::versionCounter(db), 1); // above the one of the data replaced, which had none
}

// The file holds every table's unique indexes, which refuse a serial given twice in any tool; a
// backup from PostgreSQL holds no other. Restored into a new SQLite database, the rows come with
// every index this version declares, made from them with their progress told.
void tst_backup::backupKeepsUniqueIndexesAndARestoreIntoSqliteMakesTheRest()
{
    support::Fixture fixture;
    fillSomeRows(fixture.db());
    const QString path = backupPath(fixture);
    db::writeBackup(fixture.db(), path);
    QStringList unique;
    QStringList others;
    for (const auto &table : db::declaredTables()) {
        for (const auto &index : table.indexes) {
            if (!table.temporary)
                (index.unique ? unique : others) << db::indexName(table, index);
        }
    }
    QVERIFY(!unique.isEmpty() && !others.isEmpty());

    db::Config restored = fixture.config();
    restored.backend = db::Config::Backend::Sqlite;
    restored.sqlitePath = QDir(fixture.folder()).filePath(u"restored.db"_s);
    const QString name = u"restored"_s;
    const auto closeRestored = qScopeGuard([&] { db::close(name); });
    const QStringList held = fileIndexes(path);
    for (const QString &index : std::as_const(unique))
        QVERIFY2(held.contains(index), qPrintable(index));
    if (support::Fixture::postgres()) {
        for (const QString &index : std::as_const(others))
            QVERIFY2(!held.contains(index), qPrintable(index));
    }
    const QSqlDatabase db = db::open(restored, name);
    db::createMissing(db);
    QList<std::pair<qint64, qint64>> heard;
    db::RestoreSteps steps;
    steps.progress = [&heard](qint64 done, qint64 total) { heard.append({done, total}); };
    QCOMPARE(db::restoreBackup(db, path, steps), db::Restored::Done);
    QCOMPARE(contents(db), fileContents(path));
    for (const QString &index : unique + others)
        QVERIFY2(db::indexExists(db, index), qPrintable(index));
    QVERIFY(!heard.isEmpty());
    if (support::Fixture::postgres()) // the indexes' making told to its end
        QVERIFY(heard.last().first == heard.last().second && heard.last().second >= others.size());
}

void tst_backup::damageFoundWhileCopyingRestoresNothing_data()
{
    QTest::addColumn<bool>("digest");
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("older backup's last page, by its pages") << false << false;
    QTest::newRow("older backup's last page, by its rows") << false << true;
    QTest::newRow("a name's text, by its pages") << true << false;
    QTest::newRow("a name's text, by its rows") << true << true;
}

// A backup damaged where SQLite's own check of its pages sees no fault (inside a name's text)
// does not match the digest it carries; a backup of an earlier version, without one, damaged
// past what can be told before the copy (here its last page). Either way the damage is found,
// by the check and beside the copy, and nothing is kept.
void tst_backup::damageFoundWhileCopyingRestoresNothing()
{
    QFETCH(bool, digest);
    QFETCH(bool, inTransaction);
    support::Fixture fixture;
    const QString path = backupPath(fixture);
    fillSomeRows(fixture.db());
    addLongNamedPatient(fixture.db());
    db::writeBackup(fixture.db(), path);
    if (digest) {
        damageInside(path, longName);
    } else {
        withoutDigest(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(file.size() - 4096));
        file.write(QByteArray(4096, '\xA5'));
    }
    // The window's check, before its questions, compares the digest; the pages of a backup
    // without one are checked beside the copy.
    QCOMPARE(db::checkBackup(path, false),
             digest ? db::BackupCheck::Damaged : db::BackupCheck::Valid);
    QCOMPARE(db::checkBackup(path), db::BackupCheck::Damaged);
    db::run(fixture.db(), u"DELETE FROM NoticeBoard WHERE VAL(Code) > 100"_s);
    const QStringList before = contents(fixture.db());
    std::optional<db::Transaction> transaction;
    if (inTransaction)
        transaction.emplace(fixture.db());
    QCOMPARE(core::restoreDatabase(fixture.db(), path, u"0000000000"_s),
             core::RestoreResult::Damaged);
    transaction.reset();
    QCOMPARE(contents(fixture.db()), before);
}

namespace {

// Another workstation that holds the database as a restore needs it (SQLite's write lock, the
// lock on User that a restore takes on PostgreSQL) until it is let go.
class Holder : public QThread
{
public:
    explicit Holder(const db::Config &config)
        : m_config(config)
    {}
    std::atomic<bool> holding = false;
    QSemaphore release;

protected:
    void run() override
    {
        const QString name = u"holder"_s;
        {
            const auto conn = db::open(m_config, name);
            db::Transaction transaction(conn);
            if (db::isPostgres(conn))
                db::run(conn, u"LOCK TABLE \"User\" IN SHARE ROW EXCLUSIVE MODE"_s);
            holding = true;
            release.tryAcquire(1, 20000);
        }
        db::close(name);
    }

private:
    db::Config m_config;
};

} // namespace

// The restore runs off the window's thread, so the window goes on answering while it waits: an
// event posted to the window's thread is handled while the database is held, before the restore
// has replaced anything.
void tst_backup::windowAnswersWhileTheRestoreRuns()
{
    support::Fixture fixture;
    const QString path = backupPath(fixture);
    db::writeBackup(fixture.db(), path);
    fillSomeRows(fixture.db());
    Holder holder(fixture.config());
    holder.start();
    QTRY_VERIFY(holder.holding);
    int rowsWhenHandled = -1;
    QTimer::singleShot(0, [&] {
        rowsWhenHandled = fixture.count(u"NoticeBoard"_s);
        holder.release.release();
    });
    admin::frmBackup form;
    form.setMode(admin::frmBackup::Mode::Restore);
    form.setFolder(fixture.folder());
    planRestore(fixture);
    child<QPushButton>(form, u"cmdRestore"_s)->click();
    QVERIFY(holder.wait(30000));
    QCOMPARE(rowsWhenHandled, 300);
    QCOMPARE(fixture.messages().texts(), restoreQuestions() << u"Restored file "_s);
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 0);
}

void tst_backup::cancelWhileTheRestoreWaitsRestoresNothingAndSaysSo_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Cancel pressed") << false;
    QTest::newRow("Esc") << true;
}

// Cancel on the notice, which shows once the restore has waited a second, stops it: nothing is
// replaced, the window says so once and stays open.
void tst_backup::cancelWhileTheRestoreWaitsRestoresNothingAndSaysSo()
{
    QFETCH(bool, byKey);
    support::Fixture fixture;
    const QString path = backupPath(fixture);
    db::writeBackup(fixture.db(), path);
    fillSomeRows(fixture.db());
    const QStringList before = contents(fixture.db());
    Holder holder(fixture.config());
    holder.start();
    QTRY_VERIFY(holder.holding);
    QString notice;
    bool noticeStayed = false;
    QTimer press;
    connect(&press, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(top);
            // The key goes to the notice once it is the active window, as it is on the screen.
            if (dialog && dialog->isVisible() && notice.isEmpty()
                && (!byKey || QApplication::activeWindow() == dialog)) {
                notice = dialog->windowTitle();
                auto *cancel = dialog->findChild<QPushButton *>();
                if (byKey)
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else
                    cancel->click();
                // The notice stays until the restore has ended, its Cancel done with.
                noticeStayed = dialog->isVisible() && !cancel->isEnabled();
                holder.release.release();
            }
        }
    });
    press.start(50);
    admin::frmBackup form;
    form.setMode(admin::frmBackup::Mode::Restore);
    form.setFolder(fixture.folder());
    planRestore(fixture);
    child<QPushButton>(form, u"cmdRestore"_s)->click();
    QVERIFY(holder.wait(30000));
    QCOMPARE(notice, u"Restore"_s);
    QVERIFY(noticeStayed);
    QCOMPARE(fixture.messages().texts(),
             restoreQuestions() << u"The restore was stopped; nothing was restored."_s);
    QCOMPARE(contents(fixture.db()), before);
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void tst_backup::stopAtAnyReportRestoresAllOrNothing_data()
{
    QTest::addColumn<bool>("lacksAnIndex");
    QTest::newRow("a backup with every index") << false;
    QTest::newRow("a backup without an index, made after the copy") << true;
}

// A stop asked at any report of a restore's progress either stops it with the database as it
// was, its connection holding nothing, or, asked once the backup's data stands in the database
// (the index a file lacks made after SQLite's copy of its pages), is not heard: the restore ends
// as one that was not stopped, with its mark and the restoring user's login. Never anything
// between the two.
void tst_backup::stopAtAnyReportRestoresAllOrNothing()
{
    QFETCH(bool, lacksAnIndex);
    struct Stop
    {};
    support::Fixture fixture;
    const QSqlDatabase db = fixture.db();
    db::run(db, u"UPDATE \"User\" SET LoggedIn = 1 WHERE Code = ?"_s, {u"0000000000"_s});
    const QString path = backupPath(fixture);
    db::writeBackup(db, path);
    if (lacksAnIndex) {
        asEarlierBackup(path, {u"DROP INDEX IF EXISTS ix_outdoor_dateserial"_s});
    }
    const QStringList backup = fileContents(path);
    const QSqlDatabase reader = fixture.openSecond(u"reader"_s);
    const auto changeAfterTheBackup = [&] {
        db::run(db, u"DELETE FROM NoticeBoard"_s);
        fillSomeRows(db);
        db::run(db, u"UPDATE \"User\" SET LoggedIn = 0"_s);
    };
    changeAfterTheBackup();

    // A place of a restore's progress is a report whose figures differ from the report before it:
    // while the copy waits for the check of the file, its last figures are told again every tenth
    // of a second, as many times as the check takes, and a stop asked at one of those is asked
    // where the copy stands already. So the places of a restore are as many at every run.
    struct Places
    {
        int count = 0;
        qint64 done = -1;
        qint64 total = -1;
        bool next(qint64 doneNow, qint64 totalNow)
        {
            if (doneNow == done && totalNow == total)
                return false;
            done = doneNow;
            total = totalNow;
            ++count;
            return true;
        }
    };

    // The places of a whole restore, then a stop asked at each (at some of them where they are
    // many: on PostgreSQL a few for every table) until a restore ends before its stop; the places
    // stepped over before that end are then tried one by one, so that a stop is asked at every
    // one of the last, those of what a restore does after the copy.
    Places ofAll;
    QCOMPARE(
        core::restoreDatabase(
            db, path, u"0000000000"_s, [&](qint64 done, qint64 total) { ofAll.next(done, total); }),
        core::RestoreResult::Restored);
    QVERIFY(ofAll.count > 0);
    const int step = std::max(1, ofAll.count / 5);
    int stopped = 0;
    int restored = 0;
    int lastReached = 0; // the last place a stop was asked at
    bool oneByOne = false;
    for (int stopAt = 1;;) {
        changeAfterTheBackup();
        const QStringList live = contents(db);
        Places places;
        const auto progress = [&](qint64 done, qint64 total) {
            if (places.next(done, total) && places.count == stopAt)
                throw Stop{};
        };
        const core::RestoreResult result =
            core::restoreDatabase(db, path, u"0000000000"_s, progress);
        if (result == core::RestoreResult::Stopped) {
            QCOMPARE(contents(db), live);
            QCOMPARE(contents(reader), live);
            ++stopped;
        } else {
            QCOMPARE(result, core::RestoreResult::Restored);
            QCOMPARE(contents(reader), backup);
            QCOMPARE(fixture.count(u"User"_s, u"LoggedIn <> 0"_s), 1);
            QVERIFY(db::indexExists(db, u"ix_outdoor_dateserial"_s));
            if (places.count < stopAt) { // it ended before the stop
                if (stopAt - lastReached == 1)
                    break;
                stopAt = lastReached + 1; // the places stepped over, one by one
                oneByOne = true;
                continue;
            }
            QVERIFY2(!db::isPostgres(db), "on PostgreSQL every report comes before the commit");
            ++restored;
        }
        lastReached = stopAt;
        stopAt += oneByOne || stopAt < 3 ? 1 : step;
    }
    QVERIFY(stopped > 0);
    if (lacksAnIndex && !db::isPostgres(db))
        QVERIFY(restored > 0);
}

void tst_backup::restorePutsTheVersionCounterAboveBoth_data()
{
    QTest::addColumn<bool>("withVersions");
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("backup with versions") << true << false; // by its pages on SQLite
    QTest::newRow("backup from before versions") << false << false;
    QTest::newRow("backup with versions, by its rows") << true << true;
}

// The counter never goes back: after a restore it stands above the backup's and the one of the
// data replaced, so that a version a window read before the restore is never given again.
void tst_backup::restorePutsTheVersionCounterAboveBoth()
{
    QFETCH(bool, withVersions);
    QFETCH(bool, inTransaction);
    support::Fixture fixture;
    const QSqlDatabase db = fixture.db();
    moveVersionsOn(db, 3);
    const QString path = backupPath(fixture);
    db::writeBackup(db, path);
    moveVersionsOn(db, 7);
    QCOMPARE(db::versionCounter(db), 10);
    if (!withVersions) {
        asEarlierBackup(path, {u"DROP TABLE DocumentVersion"_s});
    }

    // A window open across the restore, over a document the backup holds as it was.
    const core::DocumentKey key{u"P1"_s, u"1"_s, u"2026"_s};
    const QString refusal = core::documentChangedText(u"due"_s);
    const QString save = u"UPDATE MedicinePending SET Amount = 5 WHERE Code = '1'"_s;
    kit::LoadedVersion before;
    support::readDocument(before, db, u"MedicinePending"_s, key);

    std::optional<db::Transaction> transaction;
    if (inTransaction)
        transaction.emplace(db);
    QCOMPARE(core::restoreDatabase(db, path, u"0000000000"_s), core::RestoreResult::Restored);
    if (transaction)
        transaction->commit();
    QCOMPARE(db::versionCounter(db), 11);
    QCOMPARE(support::refusalOfWriteOver(before, db, u"MedicinePending"_s, refusal, save), refusal);
    kit::LoadedVersion after;
    support::readDocument(after, db, u"MedicinePending"_s, key);
    QCOMPARE(support::refusalOfWriteOver(after, db, u"MedicinePending"_s, refusal, save),
             QString());
    QCOMPARE(db::versionCounter(db), 12);
}

// A workstation that was running while the database was restored under it (its connection was
// lost, else the restore would have waited) says so at its next operation, and at every one after
// it, and writes nothing: it never goes on numbering on data it did not work on.
void tst_backup::workstationRestoredUnderIsToldAndSavesNothing()
{
    if (!support::Fixture::postgres())
        QSKIP("a workstation on the embedded database keeps its file open under a restore");
    support::Fixture fixture;
    const QString path = backupPath(fixture);
    db::writeBackup(fixture.db(), path);
    const QSqlDatabase running = fixture.db();
    const auto restoring = fixture.openSecond(u"restoring"_s);
    db::run(running,
            u"INSERT INTO NoticeBoard (Code, Message) VALUES (?, ?)"_s,
            {u"15"_s, u"saved after the backup"_s});

    QCOMPARE(core::restoreDatabase(restoring, path, u"0000000000"_s),
             core::RestoreResult::Restored);
    fixture.endServerSide(running);
    const auto save = [&running] {
        db::Transaction transaction(running);
        db::run(running,
                u"INSERT INTO NoticeBoard (Code, Message) VALUES (?, ?)"_s,
                {u"16"_s, u"saved on the restored data"_s});
        transaction.commit();
    };
    QCOMPARE(refusalAfterLoss(save), restoredUnder);
    QCOMPARE(support::refusalOf(save), restoredUnder);
    QCOMPARE(support::refusalOf([&running] { db::run(running, u"SELECT 1"_s); }), restoredUnder);
    QCOMPARE(db::scalar(restoring, u"SELECT COUNT(*) FROM NoticeBoard"_s)->toInt(), 0);

    // Its end leaves the restoring user's login alone.
    core::globals().gstrUserCode = u"0000000000"_s;
    core::logOut(running);
    QCOMPARE(db::scalar(restoring, u"SELECT COUNT(*) FROM \"User\" WHERE LoggedIn <> 0"_s)->toInt(),
             1);
}

// The workstation that restored is not told that the database was restored under it when its
// connections are lost later, that of the window and one it had opened before.
void tst_backup::restoringWorkstationGoesOnAfterItsConnectionsAreLost()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no connection to lose");
    support::Fixture fixture;
    const QString path = backupPath(fixture);
    db::writeBackup(fixture.db(), path);
    const auto worker = fixture.openSecond(u"worker"_s);
    const int units = fixture.count(u"DrUnit"_s);

    admin::frmBackup form;
    form.setMode(admin::frmBackup::Mode::Restore);
    form.setFolder(fixture.folder());
    planRestore(fixture);
    child<QPushButton>(form, u"cmdRestore"_s)->click();
    QCOMPARE(fixture.messages().texts(), restoreQuestions() << u"Restored file "_s);
    for (const QSqlDatabase &db : {fixture.db(), worker}) {
        fixture.endServerSide(db);
        QCOMPARE(refusalAfterLoss([&db] {
                     db::run(db,
                             u"INSERT INTO DrUnit (Code, Name) VALUES (?, ?)"_s,
                             {db.connectionName(), u"after the restore"_s});
                 }),
                 QString());
    }
    QCOMPARE(fixture.count(u"DrUnit"_s), units + 2);
}

HOSPITAL_TEST(tst_backup)
#include "tst_backup.moc"
