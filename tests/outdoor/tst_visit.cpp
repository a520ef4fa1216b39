/*
 * Checks the functions that turn what was typed at the desk into what is stored: the patient's
 * fields, the charge lines and the fees of a bill. They are called directly on values built in the
 * tests, with no database or fixture, so the cases do not depend on each other or on their order.
 */
#include <outdoor/visit.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// How the desk's typed values are stored.
class tst_visit : public QObject
{
    Q_OBJECT

private slots:
    void storedPatient();
    void storedLinesKeepRowsWithADescription();
    void billFees_data();
    void billFees();
};

void tst_visit::storedPatient()
{
    // The stray blanks, the tab and the lower case are deliberate: each field shows whether its
    // value is trimmed, put in capitals, shortened or left alone.
    const outdoor::Patient typed{u"Smt."_s,
                                 u"asha devi"_s,
                                 u"Months"_s,
                                 u"  7 "_s,
                                 u"female"_s,
                                 u"ram lal"_s,
                                 u" 033 2222 "_s,
                                 u"\tIndian "_s,
                                 u" 4, Lake Road "_s,
                                 u"Block b  "_s,
                                 u""_s,
                                 {}}; // no pin at the outdoor desk
    const outdoor::Patient stored = outdoor::storedPatient(typed);
    QCOMPARE(stored.name, u"ASHA DEVI"_s);
    QCOMPARE(stored.fhName, u"RAM LAL"_s);
    QCOMPARE(stored.age, u"7"_s);
    QCOMPARE(stored.sex, u"F"_s);
    // Trimming takes the outer blanks and leaves the one inside the number.
    QCOMPARE(stored.phone, u"033 2222"_s);
    QCOMPARE(stored.nationality, u"Indian"_s);
    QCOMPARE(stored.salutation, typed.salutation);
    QCOMPARE(stored.agePeriod, typed.agePeriod);
    QCOMPARE(stored.add1, typed.add1); // address lines exactly as typed
    QCOMPARE(stored.add2, typed.add2);
    // An empty patient must not be given a sex by default. QString compares null and empty as
    // equal, so either result passes.
    QCOMPARE(outdoor::storedPatient({}).sex, QString());
}

void tst_visit::storedLinesKeepRowsWithADescription()
{
    const QList<outdoor::ChargeLine> grid{
        {u"Dressing"_s, core::Money::whole(100), u"1"_s, 1, {}},
        {{}, core::Money::whole(40), {}, 0, {}}, // an amount without a description is not a line
        {u"  "_s, {}, {}, 0, {}},
        {u"Dr. Sen"_s, core::Money::whole(300), u"3"_s, 3, {}},
    };
    // The first and last of the four rows remain, in grid order; the third falls out because its
    // description is nothing but blanks.
    const auto stored = outdoor::storedLines(grid);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0).description, u"Dressing"_s);
    QCOMPARE(stored.at(1).description, u"Dr. Sen"_s);
}

void tst_visit::billFees_data()
{
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("fees");
    QTest::newRow("lines less the discount") << QList<double>{300, 150, 50} << 50.0 << 450.0;
    QTest::newRow("fractions") << QList<double>{100, 50.5, 20} << 20.0 << 150.5;
    // In doubles 0.1 + 0.2 - 0.3 leaves about 5.6e-17, not zero, so the sum has to be done in
    // Money.
    QTest::newRow("no binary noise") << QList<double>{0.1, 0.2} << 0.3 << 0.0;
    // The result is not cut off at zero: 100 less 120 gives -20.
    QTest::newRow("discount above the total") << QList<double>{100} << 120.0 << -20.0;
    QTest::newRow("no lines") << QList<double>{} << 0.0 << 0.0;
}

void tst_visit::billFees()
{
    QFETCH(QList<double>, amounts);
    QFETCH(double, discount);
    QFETCH(double, fees);
    QList<outdoor::ChargeLine> lines;
    // Only the amount varies between lines; the other fields are fixed fillers.
    for (const double amount : std::as_const(amounts))
        lines << outdoor::ChargeLine{u"line"_s, core::Money::fromDouble(amount), {}, 1, {}};
    QCOMPARE(outdoor::billFees(lines, core::Money::fromDouble(discount)),
             core::Money::fromDouble(fees));
}

HOSPITAL_TEST(tst_visit)
#include "tst_visit.moc"
