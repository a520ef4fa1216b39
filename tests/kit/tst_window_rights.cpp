/*
 * Checks when a window's rights take effect. WindowRights holds nothing until read() is called,
 * then answers has() from that reading, while holdsNow() looks the right up again. The test grants
 * rights, reads them, changes the grants and compares the two answers before reading once more.
 */
#include <core/session/rights.h>
#include <kit/document/window_rights.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using core::OtherRight;
using core::Right;

// A window's rights alone: those of its facility code and the other rights, counted as read
// last, and read afresh when asked now.
class tst_window_rights : public QObject
{
    Q_OBJECT

private slots:
    void rightsCountAsReadLast();
};

namespace {

const QString admin = u"0000000000"_s;

// Joins the names in a fixed order, so one string comparison shows both the rights held and those
// missing.
QString held(const kit::WindowRights &rights)
{
    QStringList names;
    const std::pair<Right, const char16_t *> facility[]{{Right::View, u"view"},
                                                        {Right::Add, u"add"},
                                                        {Right::Edit, u"edit"},
                                                        {Right::Delete, u"delete"}};
    for (const auto &[right, name] : facility) {
        if (rights.has(right))
            names << QString::fromUtf16(name);
    }
    if (rights.has(OtherRight::PrintFinalBill))
        names << u"print"_s;
    if (rights.has(OtherRight::Discharge))
        names << u"discharge"_s;
    return names.join(u' ');
}

} // namespace

void tst_window_rights::rightsCountAsReadLast()
{
    support::Fixture fixture;
    fixture.grantRights(admin, u"T77"_s, {true, true, false, false});
    // The second code has every right, so edit or delete would appear below if rights were taken
    // from the wrong code.
    fixture.grantRights(admin, u"T78"_s, {true, true, true, true});
    core::OtherRights other;
    other.PrintFinalBill = true;
    fixture.grantOtherRights(admin, other);

    kit::WindowRights rights(u"T77"_s);
    QCOMPARE(held(rights), QString()); // nothing before the first read
    rights.read();
    QCOMPARE(held(rights), u"view add print"_s);

    // Edit and Discharge are granted after the reading: has() must go on giving the old answer,
    // and only holdsNow() may see the change.
    fixture.grantRights(admin, u"T77"_s, {true, true, true, false});
    other.Discharge = true;
    fixture.grantOtherRights(admin, other);
    QCOMPARE(held(rights), u"view add print"_s);
    QVERIFY(rights.holdsNow(Right::Edit));
    QVERIFY(!rights.holdsNow(Right::Delete));
    QVERIFY(rights.holdsNow(OtherRight::Discharge));
    // From here has() gives the new rights too.
    rights.read();
    QCOMPARE(held(rights), u"view add edit print discharge"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
}

HOSPITAL_TEST(tst_window_rights)
#include "tst_window_rights.moc"
