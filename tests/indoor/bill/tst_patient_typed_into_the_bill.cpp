#include "../bills.h"

#include <core/session/globals.h>
#include <indoor/bill/bill_layout.h>
#include <indoor/bill/frmIndoorBill.h>
#include <indoor/bill/variants/bill_patient.h>
#include <kit/data_combo.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace bills;
using support::child;

// The patient typed into a bill's own frame, whatever else the window's row does (here the older
// window's, numbered over every year): every bed is offered, a new bill's save registers him (his
// stay) in the bill's own transaction, and a stored bill of an admitted patient shows him closed
// and leaves his stay alone.
class tst_patient_typed_into_the_bill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void registeredWithTheBill();
    void admittedPatientIsLeftAlone();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

indoor::BillVariant olderWindowTypingThePatient()
{
    indoor::BillVariant row = indoor::billVariant(u"frmMIndoorBill"_s);
    row.patient = indoor::patientTypedIntoTheBill();
    return row;
}

} // namespace

void tst_patient_typed_into_the_bill::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    m_fixture->grantRights(u"0000000000"_s, u"T05"_s, {true, true, true, false});
    hospital(m_fixture->db());
}

void tst_patient_typed_into_the_bill::cleanup()
{
    m_fixture.reset();
}

void tst_patient_typed_into_the_bill::registeredWithTheBill()
{
    indoor::frmIndoorBill form({}, olderWindowTypingThePatient());
    form.show();
    form.dtpAdmDate_GotFocus();
    auto *bed = child<kit::DataCombo>(form, u"dbcboBed"_s);
    QCOMPARE(bed->count(), 2); // the occupied bed and the free one
    bed->setBoundText(u"2"_s);
    child<QLineEdit>(form, u"txtName"_s)->setText(u"meena"_s);
    child<QLineEdit>(form, u"txtAdd1"_s)->setText(u"ROAD"_s);
    auto *sex = child<QComboBox>(form, u"cboSex"_s);
    sex->setCurrentIndex(sex->findText(u"Female"_s));
    whenEditing({u"DIET|160"_s}, true);
    click(form, u"cmdOthers"_s);
    m_fixture->messages().planAnswer(ui::Answer::No);
    click(form, u"cmdSave"_s);

    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(rows(u"SELECT Code, Name, Sex, Add1, Bed FROM Indoor WHERE Code <> '7'"_s),
             QStringList{u"8|MEENA|F|ROAD|2"_s});
    QCOMPARE(rows(u"SELECT PatientCode, BillNo, TotalAmount FROM IndoorBill"_s),
             QStringList{u"8|1|160"_s});
}

void tst_patient_typed_into_the_bill::admittedPatientIsLeftAlone()
{
    storeBill(u"1"_s);
    const QString stay = u"SELECT * FROM Indoor ORDER BY Code"_s;
    const QStringList before = rows(stay);
    indoor::frmIndoorBill form({}, olderWindowTypingThePatient());
    form.show();
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"1"_s);
    form.dtpAdmDate_GotFocus();
    QCOMPARE(text(form, u"txtName"_s), u"ASHA"_s);
    QVERIFY(!child<QFrame>(form, u"fraPatient"_s)->isEnabled());
    click(form, u"cmdModify"_s);
    child<QLineEdit>(form, u"txtName"_s)->setText(u"OTHER"_s); // a closed frame: nothing counts
    m_fixture->messages().planAnswer(ui::Answer::No);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(rows(stay), before);
    QCOMPARE(m_fixture->count(u"IndoorBill"_s), 1);
}

HOSPITAL_TEST(tst_patient_typed_into_the_bill)
#include "tst_patient_typed_into_the_bill.moc"
