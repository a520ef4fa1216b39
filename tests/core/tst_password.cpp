/*
 * Checks how a typed password is compared with the stored text, which is either a salted hash or a
 * plain value. Rows with a password hash it first and then verify the typed text against the
 * result; the others give the stored text directly. Letter case is ignored in both forms.
 */
#include <core/session/password.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

class tst_password : public QObject
{
    Q_OBJECT

private slots:
    void verify_data();
    void verify();
    void hashIsSaltedAndNeverTheClearText();
};

void tst_password::verify_data()
{
    QTest::addColumn<QString>("password"); // hashed as a new user's password would be
    QTest::addColumn<QString>("stored");   // empty: the hash of `password`
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("same password") << u"Secret1"_s << QString() << u"Secret1"_s << true;
    QTest::newRow("other letter case") << u"Secret1"_s << QString() << u"sECRET1"_s << true;
    QTest::newRow("wrong password") << u"Secret1"_s << QString() << u"Secret2"_s << false;
    QTest::newRow("one letter short") << u"Secret1"_s << QString() << u"Secret"_s << false;
    // Only letter case is forgiven: blanks are not trimmed, so an extra one at the end is refused.
    QTest::newRow("trailing blank") << u"Secret1"_s << QString() << u"Secret1 "_s << false;
    QTest::newRow("empty typed") << u"Secret1"_s << QString() << QString() << false;
    QTest::newRow("beyond ASCII") << u"Çağrı"_s << QString() << u"çağrı"_s << true;
    QTest::newRow("plain value of an earlier installation")
        << QString() << u"Clerk"_s << u"CLERK"_s << true;
    QTest::newRow("plain value, wrong password") << QString() << u"Clerk"_s << u"Clerk2"_s << false;
    // An empty stored value accepts nothing, not even an empty entry that would equal it.
    QTest::newRow("empty stored value") << QString() << QString() << QString() << false;
}

void tst_password::verify()
{
    QFETCH(QString, password);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // Hashing happens for each row at run time because the salt makes a fixed expected hash
    // impossible.
    if (!password.isEmpty())
        stored = core::hashPassword(password);
    QCOMPARE(core::verifyPassword(stored, typed), accepted);
}

void tst_password::hashIsSaltedAndNeverTheClearText()
{
    const QString first = core::hashPassword(u"ADMIN"_s);
    const QString second = core::hashPassword(u"ADMIN"_s);
    QVERIFY(core::isPasswordHash(first));
    QVERIFY(!first.contains(u"ADMIN"_s, Qt::CaseInsensitive));
    // Two hashes of the same text must differ, so passwords are checked with verifyPassword and
    // never by comparing hashes.
    QVERIFY(first != second);
    QVERIFY(core::verifyPassword(second, u"admin"_s));
    // A stored text that merely looks like a hash is no password anyone can type.
    QVERIFY(!core::verifyPassword(u"$argon2id$"_s, u"$argon2id$"_s));
}

HOSPITAL_TEST(tst_password)
#include "tst_password.moc"
