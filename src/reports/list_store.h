#pragma once

#include <platform/db/condition.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::reportengine {
struct Rows;
}

// What the lists of the report area read: the master lists' statements, the tick lists rebuilt
// from the address book and the address labels they choose, and the names of a master's rows.
// Every table named here is chosen from the lists written below, never from a text a window
// holds.
namespace reports {

struct FeederQuery;

// The areas (Add3), cities or states of the address book, in "MAddressBookArea",
// "MAddressBookCity" or "MAddressBookState".
enum class AddressColumn { Area, City, State };
QString addressListTable(AddressColumn column);
// Empties the list and writes a row per distinct value of the column (a Null first, as a row of
// its own), numbered 1, 2, 3 ..., none ticked; one transaction.
void refillAddressList(const QSqlDatabase &db, AddressColumn column);

enum class LabelKind { All, Category, Area, City, State };

// The tick list the kind chooses from ("Category" or the refilled area, city or state list);
// empty for every address.
QString labelListTable(LabelKind kind);
// The refilled list of an area, city or state kind; none for the others.
std::optional<AddressColumn> labelListColumn(LabelKind kind);

// Every column of Address, and for a choosing kind the chosen value as AreaName, CityName,
// StateName or CatName. A ticked blank row takes the addresses whose value is empty text; the
// row of addresses without any value selects none.
platform::reportengine::Rows addressLabels(const QSqlDatabase &db, LabelKind kind);

// A row of a master as a list of names shows it.
struct NamedCode
{
    QString name;
    QString code;
};
// Every equipment or every doctor, in the order of their codes.
enum class NamedMaster { Equipment, Doctors };
QList<NamedCode> namesByCode(const QSqlDatabase &db, NamedMaster master);

// The rows of its table a selection dialog lists: every row, every user but the built-in
// administrator, the consultants, or the income or expense heads.
enum class ListedRows { Every, Users, Consultants, IncomeHeads, ExpenseHeads };
platform::db::Condition listedRowsCondition(ListedRows rows);

// The number of free patient categories.
int freeCategoryCount(const QSqlDatabase &db);

// The statements of the master lists, each row with the fields its list prints.
// Name, Phone, Fax, Fees, Email of every doctor (or consultant), by name.
FeederQuery doctorListQuery(bool consultantsOnly);
// Name, UserName, Phone, Fax, EMail of every user but the built-in one, by name.
FeederQuery userListQuery();
// Name and Amount (a procedure's fees) of every row, by name.
enum class PricedList { Procedures, Equipment, Investigations };
FeederQuery pricedListQuery(PricedList list);
// Name, AgeCaption and Amount of every vaccination, by name.
FeederQuery vaccinationListQuery();
// Name and ShortName of every diagnostic centre, by name.
FeederQuery diagnosticCentreListQuery();
// Name of every income head or every expense head, by name.
enum class HeadList { Income, Expense };
FeederQuery headListQuery(HeadList list);

struct DiagnosticCentre
{
    QString code;
    QString shortName;
};
// The centres of the codes, by name.
QList<DiagnosticCentre> diagnosticCentres(const QSqlDatabase &db, const QStringList &codes);
// Name and Amount of every investigation, with its rate at each centre as Rate1, Rate2 ...
// (Null where the centre has none); no row when no centre is given or no rate is stored at all.
// Investigations come in the order of their codes.
FeederQuery rateListQuery(const QList<DiagnosticCentre> &centres);

} // namespace reports
