/*
 * Describes the visit block's fields, fills its choice lists and shows one visit's particulars in
 * them. Widgets are reached by object name, so the names in visitBlockFrame, visitBinding,
 * fillVisitBlockLists and showVisitBlock must agree. firstVisitParticulars supplies the data of a
 * patient's first visit, and loadRetrying wraps a whole load with one retry.
 */
#include "visit_block.h"

#include <kit/document/field_binding.h>
#include <kit/document/header_fields.h>
#include <kit/entry/choice_lists.h>
#include <platform/db/error.h>
#include <platform/ui/guard.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

QString blockText(const char *text)
{
    // Free functions have no tr() of their own, so the translation context is named here.
    return QCoreApplication::translate("clinical::VisitBlock", text);
}

const kit::FieldBinding<core::VisitParticulars> &visitBinding()
{
    using core::Patient;
    using core::VisitParticulars;
    // Built once, on the first call, and shared by the calls after that.
    static const kit::FieldBinding<VisitParticulars> binding = [] {
        kit::FieldBinding<VisitParticulars> b;
        b.bind(u"txtSlNo"_s, &VisitParticulars::slNo)
            .bind(u"dtpDate"_s, &VisitParticulars::date)
            .bind(u"cboSalutation"_s, &VisitParticulars::patient, &Patient::salutation)
            .bind(u"txtName"_s, &VisitParticulars::patient, &Patient::name)
            .bind(u"txtAge"_s, &VisitParticulars::patient, &Patient::age)
            .bind(u"cboPeriod"_s, &VisitParticulars::patient, &Patient::agePeriod)
            .bind(u"cboSex"_s,
                  [](const VisitParticulars &visit) {
                      // The stored letter is turned into the word shown, so this field needs a
                      // function instead of a member pointer.
                      const bool female =
                          visit.patient.sex.compare(u"F"_s, Qt::CaseInsensitive) == 0;
                      return QVariant(female ? u"Female"_s : u"Male"_s);
                  })
            .bind(u"txtFHName"_s, &VisitParticulars::patient, &Patient::fhName);
        return b;
    }();
    return binding;
}

} // namespace

kit::HeaderFrame visitBlockFrame()
{
    kit::HeaderField regNo = kit::beside(kit::textField(u"txtRegNo"_s, blockText("Reg. No"), 20));
    // showVisitBlock finds the caption by this name to blank it for an unregistered visit.
    regNo.labelName = u"lblRegNo"_s;
    kit::HeaderField date;
    date.name = u"dtpDate"_s;
    date.kind = kit::HeaderField::Kind::Date;
    date.caption = blockText("Date:");
    date.sameRow = true;
    date.onClear = kit::HeaderField::OnClear::Keep;
    return {u"fraPatientDetail"_s,
            {kit::textField(u"txtSlNo"_s, blockText("Sr. No"), 10),
             regNo,
             date,
             kit::beside(kit::textField(u"txtAge"_s, blockText("Age:"), 3)),
             kit::beside(kit::listField(u"cboPeriod"_s, {})),
             kit::beside(kit::listField(u"cboSex"_s, blockText("Sex:"))),
             kit::listField(u"cboSalutation"_s, blockText("Name:")),
             kit::beside(kit::textField(u"txtName"_s, {}, 50)),
             kit::beside(kit::textField(u"txtFHName"_s, blockText("F/H Name:"), 50)),
             kit::hiddenField(u"txtPatientCode"_s)}};
}

kit::DocumentDescription visitBlockWindow(const kit::NamedMode &mode)
{
    kit::DocumentDescription description;
    description.frames = {visitBlockFrame()};
    description.namedModes = {mode};
    return description;
}

void fillVisitBlockLists(QWidget &window)
{
    const std::pair<const char16_t *, void (*)(QComboBox *)> lists[] = {
        {u"cboSalutation", &kit::fillSalutation},
        {u"cboPeriod", &kit::fillPeriod},
        {u"cboSex", &kit::fillSex}};
    for (const auto &[name, fill] : lists) {
        auto *list = window.findChild<QComboBox *>(QString::fromUtf16(name));
        // Emptied first, so that a second call does not double the entries.
        list->clear();
        fill(list);
        // A combo box selects its first entry when items are added to an empty one; -1 undoes
        // that.
        list->setCurrentIndex(-1);
    }
}

void showVisitBlock(QWidget &window, const core::VisitParticulars &visit)
{
    visitBinding().show(window, visit);
    // The test is on regNo but the text comes from registrationNo: with a regNo set and no
    // registrationNo the box shows a bare "CC-".
    const bool registered = !visit.regNo.isEmpty();
    if (auto *box = window.findChild<QLineEdit *>(u"txtRegNo"_s))
        box->setText(registered ? u"CC-"_s + visit.registrationNo.value_or(QString()) : QString());
    if (auto *label = window.findChild<QLabel *>(u"lblRegNo"_s))
        label->setText(registered ? blockText("Reg. No") : QString());
}

std::optional<core::VisitParticulars> firstVisitParticulars(const QSqlDatabase &db,
                                                            const QString &visitCode)
{
    const auto first = core::firstVisitOf(db, visitCode);
    if (!first)
        return std::nullopt;
    return core::visitParticulars(db, *first);
}

bool loadRetrying(const QString &procedure, const std::function<void()> &load)
{
    try {
        load();
        return true;
    } catch (const db::Error &error) {
        // Only a lost connection or a lock timeout falls through to the second run; any other
        // database error is thrown again inside guard, which reports it.
        if (!error.isConnectionLost() && !error.isLockTimeout())
            return ui::guard(procedure, [&] { throw error; });
    } catch (...) {
        // The bare throw passes on the exception being handled, so it must run while this catch
        // block is active.
        return ui::guard(procedure, [] { throw; });
    }
    // The second run starts load from the beginning, so load must bear being run twice.
    return ui::guard(procedure, load);
}

} // namespace clinical
