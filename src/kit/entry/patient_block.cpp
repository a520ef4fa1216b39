/*
 * Describes the patient fields for a desk's layout and then works on the finished controls, which
 * PatientBlock finds by name. A patient travels from the database through lookUpRegistration and
 * show into the controls, and back through patient() as a core::Patient. The list boxes for
 * address, disease and client each have a hidden partner field holding the line or code that
 * belongs to the text, and the LostFocus methods bring that partner up to date. Salutation and sex
 * can each drive the other, at once or on the clerk's choice. The desk's controls must exist
 * before a PatientBlock is made and must outlive its use.
 */
#include "patient_block.h"

#include "choice_lists.h"
#include "entry_list.h"

#include <core/data/lookups.h>
#include <core/data/registration_store.h>
#include <platform/db/query.h>
#include <platform/ui/guard.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

// For controls that every desk must have: a missing one stops a debug build with its name. The
// whole tree below the desk is searched, so the control may sit in a nested row.
template<typename Control>
Control *find(QWidget *desk, const QString &name)
{
    auto *found = desk->findChild<Control *>(name);
    Q_ASSERT_X(found, "PatientBlock", qPrintable(name));
    return found;
}

// A control of the block that a desk may leave out.
template<typename Control>
Control *findOptional(QWidget *desk, const QString &name)
{
    return desk->findChild<Control *>(name);
}

void refill(QComboBox *box, const QStringList &items)
{
    // The edit line is blanked after the filling, so the box does not start out with an entry or
    // an old text in it.
    fillEntries(box, items);
    box->setEditText(QString());
}

} // namespace

HeaderField patientField(const QString &name, int maxLength)
{
    using Kind = HeaderField::Kind;
    // One row per control. The capitals flag and the length count only for text fields and
    // editable lists; hidden fields and fixed lists ignore both.
    struct Shape
    {
        const char16_t *name;
        Kind kind;
        const char *caption;
        int maxLength;
        bool capitals;
    };
    static const Shape shapes[] = {
        {u"txtRegistrationNo", Kind::Text, "Reg. No.", 50, false},
        {u"cboSalutation", Kind::List, "Name:", 0, false},
        {u"txtName", Kind::Text, "", 50, true},
        {u"txtFHName", Kind::Text, "F/H Name:", 50, true},
        {u"txtAge", Kind::Text, "Age:", 5, false},
        {u"cboPeriod", Kind::List, "", 0, false},
        {u"cboSex", Kind::List, "Sex:", 0, false},
        {u"cboAddress", Kind::EditableList, "Address:", 40, true},
        {u"txtAdd1", Kind::Hidden, "", 0, false},
        {u"txtAdd2", Kind::Text, "", 40, false},
        {u"txtAdd3", Kind::Text, "", 40, false},
        {u"txtPhone", Kind::Text, "Phone:", 50, false},
        {u"txtNationality", Kind::Text, "Nationality:", 40, false},
        {u"txtPhoneNo", Kind::Text, "Phone No.:", 40, false},
        {u"txtUHID", Kind::Text, "UHID :", 50, false},
        {u"txtIPDTolgarth", Kind::Text, "IPD  :", 50, false},
    };
    for (const Shape &shape : shapes) {
        if (name != QStringView(shape.name))
            continue;
        HeaderField field;
        switch (shape.kind) {
        case Kind::Hidden:
            return hiddenField(name);
        case Kind::List:
            field = listField(name, QCoreApplication::translate("kit", shape.caption));
            field.onClear = HeaderField::OnClear::FirstEntry;
            return field;
        // Text and EditableList share this path: the field is built as a text field and then given
        // its real kind. A length passed in wins over the table: txtName gets 30 if 30 is asked
        // for, and its own 50 if 0 is.
        default:
            field = textField(name,
                              QCoreApplication::translate("kit", shape.caption),
                              maxLength > 0 ? maxLength : shape.maxLength);
            field.kind = shape.kind;
            field.rules.upperCase = shape.capitals;
            field.rules.numeric = name == u"txtAge";
            return field;
        }
    }
    // A name that is not in the table is a programming error; where assertions are off, it gives a
    // plain text field without a caption.
    Q_ASSERT_X(false, "patientField", qPrintable(name));
    return textField(name, {}, maxLength);
}

QList<HeaderField> patientAddressFields(bool capitals)
{
    HeaderField firstLine = patientField(u"cboAddress"_s);
    // Overrides the table's capitals for the first line only; the two lines below keep theirs.
    firstLine.rules.upperCase = capitals;
    return {firstLine,
            patientField(u"txtAdd1"_s),
            patientField(u"txtAdd2"_s),
            patientField(u"txtAdd3"_s)};
}

void sexFromSalutation(const QComboBox *salutation, QComboBox *sex)
{
    // The comparison is exact, with the full stop and the case as written here, so the salutation
    // list must use the same spelling. The sex list must hold "Female" and "Male": a text that
    // findText misses gives -1, which leaves the box with nothing chosen.
    const QString chosen = salutation->currentText();
    if (chosen == u"Mrs." || chosen == u"Miss.")
        sex->setCurrentIndex(sex->findText(u"Female"_s));
    else if (chosen == u"Mr." || chosen == u"Master.")
        sex->setCurrentIndex(sex->findText(u"Male"_s));
}

void salutationFromSex(const QComboBox *sex, QComboBox *salutation)
{
    // Whatever is not "Female", a blank sex included, counts as "Mr.". A salutation missing from
    // the list leaves the present one standing.
    const int chosen = salutation->findText(sex->currentText() == u"Female" ? u"Mrs."_s : u"Mr."_s);
    if (chosen >= 0)
        salutation->setCurrentIndex(chosen);
}

// The controls belong to the desk; the block only points at them. Those found with findOptional
// may be null and must be tested, or be known to exist on the desk, before they are used. txtAdd1
// is required even where cboAddress exists, because patient() reads the first address line from
// it.
PatientBlock::PatientBlock(QWidget *desk)
    : txtRegistrationNo(findOptional<QLineEdit>(desk, u"txtRegistrationNo"_s))
    , txtRegistrationCode(findOptional<QLineEdit>(desk, u"txtRegistrationCode"_s))
    , lblClient(findOptional<QLabel>(desk, u"lblClient"_s))
    , lblName(findOptional<QLabel>(desk, u"lblName"_s))
    , cboSalutation(find<QComboBox>(desk, u"cboSalutation"_s))
    , txtName(find<QLineEdit>(desk, u"txtName"_s))
    , cboClient(findOptional<QComboBox>(desk, u"cboClient"_s))
    , txtClient(findOptional<QLineEdit>(desk, u"txtClient"_s))
    , txtFHName(find<QLineEdit>(desk, u"txtFHName"_s))
    , txtAge(find<QLineEdit>(desk, u"txtAge"_s))
    , cboPeriod(find<QComboBox>(desk, u"cboPeriod"_s))
    , cboSex(find<QComboBox>(desk, u"cboSex"_s))
    , cboAddress(findOptional<QComboBox>(desk, u"cboAddress"_s))
    , txtAdd1(find<QLineEdit>(desk, u"txtAdd1"_s))
    , txtAdd2(find<QLineEdit>(desk, u"txtAdd2"_s))
    , txtAdd3(find<QLineEdit>(desk, u"txtAdd3"_s))
    , txtPhone(findOptional<QLineEdit>(desk, u"txtPhone"_s))
    , txtNationality(findOptional<QLineEdit>(desk, u"txtNationality"_s))
    , cboDisease(findOptional<QComboBox>(desk, u"cboDisease"_s))
    , txtDisease(findOptional<QLineEdit>(desk, u"txtDisease"_s))
    , txtRef(findOptional<QLineEdit>(desk, u"txtRef"_s))
    , txtRefCode(findOptional<QLineEdit>(desk, u"txtRefCode"_s))
    , txtReceiptByName(findOptional<QLineEdit>(desk, u"txtReceiptByName"_s))
    , txtReceiptByCode(findOptional<QLineEdit>(desk, u"txtReceiptByCode"_s))
{}

void PatientBlock::fillLists(const QSqlDatabase &db, const QStringList &addresses)
{
    for (auto *box : {cboSex, cboSalutation, cboPeriod})
        box->clear();
    fillSex(cboSex);
    fillSalutation(cboSalutation);
    fillPeriod(cboPeriod);
    if (cboDisease)
        refill(cboDisease, core::masterNames(db, u"Disease"_s));
    if (cboClient)
        refill(cboClient, core::masterNames(db, u"Client"_s));
    if (cboAddress)
        refill(cboAddress, addresses);
    // Only the fixed lists go to their first entry; the disease, client and address boxes stay
    // blank from refill.
    for (auto *box : {cboSex, cboSalutation, cboPeriod})
        box->setCurrentIndex(0);
}

void PatientBlock::show(const core::Patient &patient)
{
    showStoredText(cboSalutation, patient.salutation);
    txtName->setText(patient.name);
    txtAge->setText(patient.age);
    showStoredText(cboPeriod, patient.agePeriod);
    // Goes by position, not by text: fillSex has to put the male entry at 0 and "Female" at 1. A
    // blank or unknown sex shows entry 0.
    cboSex->setCurrentIndex(patient.sex == u"Female" ? 1 : 0);
    txtFHName->setText(patient.fhName);
    if (txtPhone)
        txtPhone->setText(patient.phone);
    if (txtNationality)
        txtNationality->setText(patient.nationality);
    // The first line goes into both controls, so that the visible box and the field that patient()
    // reads agree without the box having to be left first.
    txtAdd1->setText(patient.add1);
    if (cboAddress)
        cboAddress->setEditText(patient.add1);
    txtAdd2->setText(patient.add2);
    txtAdd3->setText(patient.add3);
}

core::Patient PatientBlock::patient() const
{
    core::Patient typed;
    typed.salutation = cboSalutation->currentText();
    typed.name = txtName->text();
    typed.agePeriod = cboPeriod->currentText();
    typed.age = txtAge->text();
    typed.sex = cboSex->currentText();
    typed.fhName = txtFHName->text();
    typed.phone = txtPhone ? txtPhone->text() : QString();
    typed.nationality = txtNationality ? txtNationality->text() : QString();
    // Taken from txtAdd1 even when the desk has the address box. A line typed into cboAddress
    // therefore counts only after cboAddress_LostFocus has copied it across.
    typed.add1 = txtAdd1->text();
    typed.add2 = txtAdd2->text();
    typed.add3 = txtAdd3->text();
    return typed;
}

// Needs a desk with both txtRegistrationNo and txtRegistrationCode, which the constructor does not
// insist on.
void PatientBlock::lookUpRegistration(const QSqlDatabase &db)
{
    txtRegistrationNo->setText(txtRegistrationNo->text().trimmed());
    // Without a number the old code must go too, or the visit would stay tied to the registration
    // looked up before.
    if (txtRegistrationNo->text().isEmpty()) {
        txtRegistrationCode->clear();
        return;
    }
    ui::guard(u"txtRegistrationNo_Validate"_s, [this, &db] {
        const auto found = core::registrationByNumber(db, txtRegistrationNo->text());
        if (!found) {
            txtRegistrationCode->clear();
            txtRegistrationNo->clear();
            return;
        }
        // The code is set even when a name is already typed; only the patient's particulars are
        // then left alone. With a blank name, show replaces all of them, including an age or
        // address typed earlier.
        txtRegistrationCode->setText(found->code);
        // A name already typed is never overwritten.
        if (txtName->text().trimmed().isEmpty())
            show(found->patient);
    });
}

void PatientBlock::cboAddress_LostFocus()
{
    // The match comes first, so txtAdd1 receives the entry's own spelling and not the typed one.
    takeKnownEntry(cboAddress, false);
    txtAdd1->setText(cboAddress->currentText());
}

void PatientBlock::cboDisease_LostFocus(const QSqlDatabase &db)
{
    // A disease the list does not hold is added with the visit when it is saved.
    txtDisease->clear();
    // The code was cleared above, so a text without a matching entry stays in the box with no code
    // behind it, and no code of an earlier choice survives.
    if (!takeKnownEntry(cboDisease, false))
        return;
    ui::guard(u"cboDisease_Validate"_s, [&] {
        txtDisease->setText(core::codeOfName(db, u"Disease"_s, cboDisease->currentText()));
    });
}

void PatientBlock::cboClient_LostFocus(const QSqlDatabase &db)
{
    // Cleared before the match, so the code can never belong to a client other than the one shown.
    txtClient->clear();
    if (!takeKnownEntry(cboClient, false)) {
        cboClient->setEditText(QString());
        return;
    }
    ui::guard(u"cboClient_Validate"_s, [&] {
        txtClient->setText(core::codeOfName(db, u"Client"_s, cboClient->currentText()));
    });
}

// Needs lblClient, lblName and cboClient on the desk, and nameRow already placed in the form
// layout, since its position decides where the new row goes.
void PatientBlock::layOutForLab(QFormLayout *detail, QWidget *nameRow)
{
    auto *clientRow = new QWidget;
    auto *clientLayout = new QHBoxLayout(clientRow);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    // The client box leaves the name row's layout before it joins the new one, as a widget belongs
    // to one layout at a time.
    nameRow->layout()->removeWidget(cboClient);
    clientLayout->addWidget(cboClient);
    int row = 0;
    QFormLayout::ItemRole role;
    detail->getWidgetPosition(nameRow, &row, &role);
    // The new row pushes the name row down by one: if that was row 2, the client row becomes 2 and
    // the name row 3, which is why its label goes to row + 1.
    detail->insertRow(row, lblClient, clientRow);
    detail->setWidget(row + 1, QFormLayout::LabelRole, lblName);
    lblClient->setText(QCoreApplication::translate("outdoor", "Client : "));
    lblName->show();
    cboClient->show();
}

QList<QWidget *> PatientBlock::entryOrder() const
{
    // Just one control stands for the first address line, the list box if the desk has it. The
    // list returned holds no null entries, as the others are required controls.
    QWidget *firstLine = cboAddress ? static_cast<QWidget *>(cboAddress) : txtAdd1;
    return {
        cboSalutation, txtName, txtAge, cboPeriod, cboSex, txtFHName, firstLine, txtAdd2, txtAdd3};
}

QList<QWidget *> PatientBlock::enlarged() const
{
    // Controls that the desk leaves out appear here as null pointers, so the caller has to skip
    // those.
    return {txtName,
            txtFHName,
            txtPhone,
            txtAge,
            txtAdd1,
            txtAdd2,
            txtAdd3,
            cboAddress,
            cboDisease,
            cboClient,
            txtRef};
}

QString PatientBlock::unpickedReferringDoctor() const
{
    // Nothing to report if the desk has no referring doctor fields, if no name is typed, or if a
    // code shows that the doctor was picked. Blanks alone count as empty in both fields.
    if (!txtRef || !txtRefCode || txtRef->text().trimmed().isEmpty()
        || !txtRefCode->text().trimmed().isEmpty())
        return {};
    return QCoreApplication::translate("kit",
                                       "The referring doctor \"%1\" is not in the list of doctors. "
                                       "Type the first letters of the name and choose the doctor "
                                       "from the list with Enter, or add the doctor under Master, "
                                       "Doctor first.")
        .arg(txtRef->text().trimmed());
}

void PatientBlock::sexFollowsSalutation()
{
    sexFromSalutation(cboSalutation, cboSex);
}

void PatientBlock::followSalutation()
{
    // activated is sent only when the user picks an entry, not when code sets the index. So show()
    // does not trigger it, and having followSex connected as well cannot set the two boxes chasing
    // each other. The lambda holds the controls and not the block, so the connection keeps working
    // after the PatientBlock is gone and ends with either box.
    QObject::connect(
        cboSalutation, &QComboBox::activated, cboSex, [salutation = cboSalutation, sex = cboSex] {
            sexFromSalutation(salutation, sex);
        });
}

void PatientBlock::salutationFollowsSex()
{
    salutationFromSex(cboSex, cboSalutation);
}

void PatientBlock::followSex()
{
    // The mirror of followSalutation, under the same conditions: a sex set by show() or fillLists
    // leaves the salutation alone.
    QObject::connect(
        cboSex, &QComboBox::activated, cboSalutation, [sex = cboSex, salutation = cboSalutation] {
            salutationFromSex(sex, salutation);
        });
}

} // namespace kit
