/*
 * Supplies the menu changes of an edition as lists of switches that show, hide or rename items,
 * handed out separately for three points. The tables are built once; each starts from the defaults
 * in otherEditions() and then either extends a group or replaces it. The lists count on being
 * applied from first to last: edition 5 hides the whole lab family and then shows
 * mnuTransactionsLab again. An edition without a table of its own gets the defaults.
 */
#include "edition_switches.h"

#include "menu_data.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace app {

namespace {

using Kind = MenuSwitch::Kind;

// One list for each SwitchPoint; an empty list changes nothing at that point.
struct EditionTable
{
    QList<MenuSwitch> companyInfo;
    QList<MenuSwitch> firstGroup;
    QList<MenuSwitch> secondGroup;
};

// Gives every item the same kind and no caption text, so it suits Show and Hide; captions() is the
// one for renaming.
QList<MenuSwitch> all(Kind kind, const QStringList &items)
{
    QList<MenuSwitch> switches;
    for (const QString &item : items)
        switches.append({item, kind, {}});
    return switches;
}

QList<MenuSwitch> captions(const QList<std::pair<QString, QString>> &items)
{
    QList<MenuSwitch> switches;
    for (const auto &[item, caption] : items)
        switches.append({item, Kind::Caption, caption});
    return switches;
}

// clang-format off
const QStringList labFamily{
    u"mnuTransactionsLab"_s, u"mnuTransactionLabSeprator"_s, u"mnuTransactionLabDiscount"_s,
    u"mnuTransactionLabRefund"_s, u"mnuReportRegisterLab"_s, u"mnuReportSummaryDayWiseRefundLab"_s,
    u"mnuReportSummaryUserRefundLab"_s, u"mnuReportDetailDayWiseRefundLab"_s,
    u"mnuReportDetailUserRefundLab"_s, u"mnuWindowsReportLabRegister"_s, u"mnuWindowsReportLab"_s,
};

// The lab items whose captions name the diagnostic centre in editions 9 and 13.
QList<MenuSwitch> labCaptions(const QString &centre)
{
    // Each fixed part ends in a space because the centre's name is appended directly.
    return captions({
        {u"mnuTransactionsLab"_s, u"Lab "_s + centre},
        {u"mnuTransactionLabDiscount"_s, u"Lab Discount "_s + centre},
        {u"mnuTransactionLabRefund"_s, u"Lab Refund "_s + centre},
        {u"mnuReportSummaryDayWiseRefundLab"_s, u"Day Wise Refund (Lab) "_s + centre},
        {u"mnuReportDetailDayWiseRefundLab"_s, u"Day Wise Refund (Lab) "_s + centre},
        {u"mnuReportSummaryUserRefundLab"_s, u"User Refund (Lab) "_s + centre},
        {u"mnuReportDetailUserRefundLab"_s, u"User Refund (Lab) "_s + centre},
        {u"mnuWindowsReportLabRegister"_s, u"Lab Register "_s + centre},
        {u"mnuWindowsReportLab"_s, u"Diagnostic Centre's Inv. (Lab) "_s + centre},
    });
}

// The prescription and its masters: shown (S) or hidden (H) in editions 9, 10, 11 and 101.
struct ClinicalItem
{
    const char16_t *item;
    const char *columns; // one letter per edition: 9, 10, 11, 101
};
// Every string needs a letter for each column from 0 to 3, as clinicalColumn() indexes it without
// a check. For example, "SHSH" shows mnuMasterMedicineCompound in editions 9 and 11 and hides it
// in 10 and 101.
const ClinicalItem clinicalFamily[] = {
    {u"mnuTransactionPrescription", "SSSS"},
    {u"mnuMasterExamination", "SSSS"},
    {u"mnuMasterExaminationSub", "SSSS"},
    {u"mnuMasterExaminationActual", "SSSS"},
    {u"mnuMasterExaminationFromWhen", "SSSS"},
    {u"MNUMasterBar4", "SSSS"},
    {u"mnuMasterMedicineMedicineType", "SHSS"},
    {u"mnuMasterMedicineMedicine", "SHSS"},
    {u"mnuMasterMedicineQtyMeasurement", "SHSS"},
    {u"mnuMasterMedicineTiming", "HHHH"},
    {u"mnuMasterMedicineHowToTake", "HHHH"},
    {u"mnuMasterMedicineWhenToTake", "SSSS"},
    {u"mnuMastersDailyCheckUp", "SSSS"},
    {u"mnuMasterMedicineAdvice", "SSSS"},
    {u"mnuMasterMedicineDiagnosis", "SSSS"},
    {u"mnuMasterMedicineBar1", "SHSS"},
    {u"mnuMasterMedicineCompound", "SHSH"},
    {u"mnuMasterMedicineCompoundQty", "HHHH"},
    {u"mnuMasterMedicineMedicineCompound", "HHHH"},
};
// clang-format on

QList<MenuSwitch> clinicalColumn(int column)
{
    QList<MenuSwitch> switches;
    // Only 'S' shows an item; any other letter hides it. Each item gets a switch either way, so
    // the result does not depend on whether the menu showed it before.
    for (const auto &[item, columns] : clinicalFamily)
        switches.append(
            {QString::fromUtf16(item), columns[column] == 'S' ? Kind::Show : Kind::Hide, {}});
    return switches;
}

// Leaves the prescription out, because orbelle() hides these masters while keeping the
// prescription itself visible.
QStringList clinicalMasters()
{
    QStringList items;
    for (const auto &[item, columns] : clinicalFamily) {
        // The QStringView makes this compare the text; two bare char16_t pointers would compare
        // addresses.
        if (QStringView(item) != u"mnuTransactionPrescription")
            items.append(QString::fromUtf16(item));
    }
    return items;
}

// Takes the entries from the menu data, so an entry added to that menu later is included without a
// change here. Names in except that are not under the menu have no effect.
QStringList under(const QString &menu, const QStringList &except)
{
    QStringList items = entriesUnder(menu);
    for (const QString &kept : except)
        items.removeAll(kept);
    return items;
}

// The Orbelle edition keeps out-patient work only.
QList<MenuSwitch> orbelle()
{
    QList<MenuSwitch> switches = captions({
        {u"mnuOutdoor"_s, u"Out Patient"_s},
        {u"mnuTransactionsOutDoor"_s, u"Out Patient"_s},
        {u"mnuReportSummaryDayWiseFeesCollectionOutDoor"_s,
         u"Day Wise Fees Collection - Out Patient"_s},
        {u"mnuReportDetailDayWiseFeesCollectionOutDoor"_s,
         u"Day Wise Fees Collection - Out Patient"_s},
        {u"mnuReportSummaryCollectionOutDoor"_s, u"Fees Collection - Out Patient"_s},
        {u"mnuReportDetailCollectionOutDoor"_s, u"Fees Collection - Out Patient"_s},
        {u"mnuReportRegisterOutdoor"_s, u"Out Patient"_s},
    });
    switches +=
        all(Kind::Show, {u"mnuTransactionPrescription"_s, u"mnuView"_s, u"mnuViewPatient"_s});
    // Names are only collected here and become Hide switches in one go at the end.
    QStringList hidden{u"mnuFileUser"_s, u"mnuFileUserRights"_s};
    hidden += QStringList{u"mnuMasterProcedure"_s,
                          u"mnuMasterDisease"_s,
                          u"mnuMasterOrganisation"_s,
                          u"mnuMasterIncomeExpense"_s,
                          u"mnuMasterVaccination"_s,
                          u"mnuMasterInsuranceCompany"_s,
                          u"mnuMasterBar1"_s,
                          u"mnuMasterEquipment"_s,
                          u"mnuMasterInvestigation"_s,
                          u"mnuMasterInvestigationCharges"_s,
                          u"mnuMasterDiagnosticCenter"_s,
                          u"mnuMasterInvestigationCategory"_s,
                          u"mnuMasterAnaesthesia"_s,
                          u"mnuMasterMedicine"_s};
    hidden += clinicalMasters();
    hidden += QStringList{
        u"mnuMasterAddressSeprator01"_s, u"mnuMasterAddressBook"_s, u"mnuMasterAddressCategory"_s};
    // Everything under the transactions menu goes except these three, so a new transaction stays
    // hidden in this edition until it is added to the exceptions.
    hidden += under(
        u"mnuTransactions"_s,
        {u"mnuTransactionsOutDoor"_s, u"mnuTransactionPrescription"_s, u"mnuTransactionsSearch"_s});
    hidden += under(u"mnuReportMaster"_s, {u"mnuReportDoctorList"_s, u"mnuReportUserList"_s});
    hidden += u"mnuReportBar1"_s;
    hidden += under(u"mnuReportSummary"_s,
                    {u"mnuReportSummaryDayWiseFeesCollectionOutDoor"_s,
                     u"mnuReportSummaryCollectionOutDoor"_s});
    hidden += under(
        u"mnuReportDetail"_s,
        {u"mnuReportDetailDayWiseFeesCollectionOutDoor"_s, u"mnuReportDetailCollectionOutDoor"_s});
    hidden += QStringList{u"mnuReportBar2"_s,
                          u"mnuReportConsolidatedSummaryDoctorCollection"_s,
                          u"mnuReportRegisterIndoor"_s,
                          u"mnuReportRegisterLab"_s,
                          u"mnuReportAnalysis"_s};
    hidden += QStringList{u"mnuViewBeds"_s,
                          u"mnuViewCollectionToolbar"_s,
                          u"mnuViewMasterToolbar"_s,
                          u"mnuViewTransactionToolbar"_s,
                          u"mnuViewNoticeBoard"_s};
    hidden += u"mnuWindowsReport"_s;
    hidden += under(u"mnuWindowsReport"_s, {});
    hidden += QStringList{u"mnuDirectIndoor"_s, u"mnuWindow"_s, u"mnuIndoor"_s, u"mnuContactUs"_s};
    // The hides come last, so an item named both as shown and as hidden would end up hidden.
    return switches + all(Kind::Hide, hidden);
}

// Both the starting point of each table below and the answer for an edition without one: company
// information and the lab family are hidden.
EditionTable otherEditions()
{
    return {all(Kind::Hide, {u"mnuFileCompanyInfo"_s}), all(Kind::Hide, labFamily), {}};
}

QHash<int, EditionTable> editionTables()
{
    QHash<int, EditionTable> tables;
    EditionTable table = otherEditions();
    // Appends, so the default hides stay in front. Of the lab family only mnuTransactionsLab comes
    // back; the discount, refund and lab report items remain hidden.
    table.firstGroup += all(Kind::Show,
                            {u"mnuTransactionIndoorBillWithoutAdmission"_s,
                             u"mnuTransactionsDrConsult"_s,
                             u"mnuTransactionsLab"_s,
                             u"mnuTransactionDental"_s,
                             u"mnuReportSummaryDayWiseFeesCollectionDental"_s,
                             u"mnuReportDetailDayWiseFeesCollectionDental"_s});
    tables.insert(5, table);

    table = otherEditions();
    // Assigns instead of appending, which drops the default hides because this edition uses the
    // whole lab family. Column 0 of the clinical table is edition 9.
    table.firstGroup =
        all(Kind::Show, labFamily) + labCaptions(u"(Quillet Diag. Centre)"_s) + clinicalColumn(0);
    tables.insert(9, table);

    table = otherEditions();
    // Columns follow the order 9, 10, 11, 101, so edition 10 is column 1 and edition 11 below is
    // column 2.
    table.firstGroup += clinicalColumn(1);
    tables.insert(10, table);

    table = otherEditions();
    table.firstGroup += clinicalColumn(2);
    tables.insert(11, table);

    table = otherEditions();
    table.firstGroup += all(
        Kind::Show,
        {u"mnuReportSummaryDayWiseIPDSummary"_s, u"mnuReportSummaryDayWiseUnitWiseIPDSummary"_s});
    tables.insert(12, table);

    table = otherEditions();
    // Replaces the lab hides as edition 9 does, but adds no clinical column.
    table.firstGroup = all(Kind::Show, labFamily) + labCaptions(QString());
    tables.insert(13, table);

    table = otherEditions();
    // The first group keeps the default lab hides; the edition's own changes all go into the
    // second.
    table.secondGroup = orbelle();
    tables.insert(15, table);

    table = otherEditions();
    // Replaces the default that hides this item. The clinical column goes into the second group
    // here, whereas editions 9, 10 and 11 have it in the first.
    table.companyInfo = all(Kind::Show, {u"mnuFileCompanyInfo"_s});
    table.secondGroup = clinicalColumn(3);
    tables.insert(101, table);
    return tables;
}

} // namespace

QList<MenuSwitch> editionSwitches(int edition, SwitchPoint point)
{
    static const QHash<int, EditionTable> tables = editionTables();
    // Copies the table, or takes the defaults when the edition has none, so an unknown number
    // still gives a usable menu.
    const EditionTable table = tables.value(edition, otherEditions());
    switch (point) {
    case SwitchPoint::CompanyInfo:
        return table.companyInfo;
    case SwitchPoint::FirstGroup:
        return table.firstGroup;
    case SwitchPoint::SecondGroup:
        return table.secondGroup;
    }
    // Reached only with a value outside the three points, and then nothing is switched.
    return {};
}

} // namespace app
