/*
 * Reads and rebuilds the lists of the report area in two ways: some functions run their statement
 * at once on the connection given, others only compose a FeederQuery, a text with its bound
 * values. The address labels depend on earlier steps: refillAddressList leaves its list with
 * nothing ticked, so rows must be ticked in Tag before addressLabels can join any address to them.
 * Table and column names come from literals here, while codes and tick values are bound.
 */
#include "list_store.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/rows.h>
#include <reports/engine/definition.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;

// The built-in administrator, never listed.
const QString builtInUser = u"0000000000"_s;

// Empties the list and writes a row per distinct value of the source column: the running number
// (as text where the list keeps text codes), the value, no tick and the list's blank spares.
void refillDistinct(const QSqlDatabase &conn,
                    const QString &list,
                    const QString &source,
                    const QString &column,
                    bool textCodes,
                    int blankSpares)
{
    // The delete and the inserts share one transaction, committed only after the last row, so the
    // old list is not given up for a half-filled one.
    db::Transaction transaction(conn);
    db::run(conn, u"DELETE FROM "_s + list);
    // DISTINCT sits in an inner select because several databases refuse to order a DISTINCT select
    // by an expression it does not return. The CASE puts a Null first whatever the database's own
    // Null order: Null, Agra and Pune become codes 1, 2 and 3.
    auto read = db::run(conn,
                        u"SELECT v FROM (SELECT DISTINCT %1 AS v FROM %2) d"
                        " ORDER BY CASE WHEN v IS NULL THEN 0 ELSE 1 END, v"_s.arg(column, source));
    QVariantList values;
    while (read.next())
        values << read.value(0);
    QString columns = u"Code, Name, Tag"_s;
    QString marks = u"?, ?, ?"_s;
    for (int spare = 1; spare <= blankSpares; ++spare) {
        columns += u", Spare"_s + QString::number(spare);
        marks += u", ?"_s;
    }
    auto insert = db::prepare(conn, u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(list, columns, marks));
    int code = 0;
    for (const QVariant &value : std::as_const(values)) {
        ++code;
        // Binding is by position, so these calls must keep the order of the column list: Code,
        // Name, Tag, then the spares.
        insert.addBindValue(textCodes ? QVariant(QString::number(code)) : QVariant(code));
        insert.addBindValue(value);
        insert.addBindValue(db::yn(false));
        for (int spare = 1; spare <= blankSpares; ++spare)
            insert.addBindValue(u" "_s);
        db::exec(insert);
    }
    transaction.commit();
}

// The select must end where an ORDER BY may follow, after its WHERE if it has one. Code settles
// the order of rows with the same name and need not be among the selected columns.
QString byName(const QString &select)
{
    return select + u" ORDER BY Name, Code"_s;
}

} // namespace

QString addressListTable(AddressColumn column)
{
    switch (column) {
    case AddressColumn::Area:
        return u"MAddressBookArea"_s;
    case AddressColumn::City:
        return u"MAddressBookCity"_s;
    case AddressColumn::State:
        return u"MAddressBookState"_s;
    }
    return {};
}

void refillAddressList(const QSqlDatabase &conn, AddressColumn column)
{
    // Indexed by the enum's value, so the order must stay that of AddressColumn: City is 1 and
    // picks the column City for MAddressBookCity.
    static const QString columns[] = {u"Add3"_s, u"City"_s, u"State"_s};
    refillDistinct(conn, addressListTable(column), u"Address"_s, columns[int(column)], false, 0);
}

std::optional<AddressColumn> labelListColumn(LabelKind kind)
{
    switch (kind) {
    case LabelKind::Area:
        return AddressColumn::Area;
    case LabelKind::City:
        return AddressColumn::City;
    case LabelKind::State:
        return AddressColumn::State;
    case LabelKind::All:
    case LabelKind::Category:
        break;
    }
    return std::nullopt;
}

QString labelListTable(LabelKind kind)
{
    if (kind == LabelKind::Category)
        return u"Category"_s;
    if (const auto column = labelListColumn(kind))
        return addressListTable(*column);
    return {};
}

platform::reportengine::Rows addressLabels(const QSqlDatabase &conn, LabelKind kind)
{
    // The address column each choosing kind matches and the name its value is printed under.
    // (in the order of LabelKind).
    static const std::pair<QString, QString> chosen[] = {
        {},
        {u"Category"_s, u"CatName"_s},
        {u"Add3"_s, u"AreaName"_s},
        {u"City"_s, u"CityName"_s},
        {u"State"_s, u"StateName"_s},
    };
    QSqlQuery query;
    if (kind == LabelKind::All) {
        query = db::run(conn, u"SELECT * FROM Address ORDER BY Name"_s);
    } else {
        // The empty entry at 0 belongs to All, which took the other branch, so the kind's number
        // indexes directly. City gives l.Name AS CityName and a join to MAddressBookCity on
        // a.City.
        const auto &[column, as] = chosen[int(kind)];
        query = db::run(conn,
                        u"SELECT a.*, l.Name AS %1 FROM Address a INNER JOIN %2 l"
                        " ON a.%3 = l.Name WHERE l.Tag = ? ORDER BY l.Name, a.Name"_s.arg(
                            as, labelListTable(kind), column),
                        {db::yn(true)});
    }
    return platform::reportengine::Rows::fromQuery(query);
}

QList<NamedCode> namesByCode(const QSqlDatabase &conn, NamedMaster master)
{
    const QString table = master == NamedMaster::Equipment ? u"Equipment"_s : u"Doctor"_s;
    auto query = db::run(conn, u"SELECT Name, Code FROM "_s + table + u" ORDER BY Code"_s);
    QList<NamedCode> rows;
    while (query.next())
        rows.append({db::text(query, 0), db::text(query, 1)});
    return rows;
}

// A condition names columns but no table, so the caller must apply it to the table that holds
// them. Users binds the same code as userListQuery, which keeps the dialog and the printed list
// alike.
db::Condition listedRowsCondition(ListedRows rows)
{
    switch (rows) {
    case ListedRows::Users:
        return {u"Code <> ?", {builtInUser}};
    case ListedRows::Consultants:
        return {u"Consultant <> 0"};
    case ListedRows::IncomeHeads:
        return {u"Income <> 0"};
    case ListedRows::ExpenseHeads:
        return {u"Expense <> 0"};
    case ListedRows::Every:
        break;
    }
    return {};
}

int freeCategoryCount(const QSqlDatabase &conn)
{
    auto query = db::run(conn, u"SELECT COUNT(*) FROM OutDoorCategory WHERE Free <> 0"_s);
    return query.next() ? query.value(0).toInt() : 0;
}

FeederQuery doctorListQuery(bool consultantsOnly)
{
    const QString where = consultantsOnly ? u" WHERE Consultant <> 0"_s : QString();
    return {byName(u"SELECT Name, Phone, Fax, Fees, Email FROM Doctor"_s + where), {}};
}

FeederQuery userListQuery()
{
    return {u"SELECT Name, UserName, Phone, Fax, EMail FROM "_s + db::quoted(u"User"_s)
                + u" WHERE Code <> ? ORDER BY Name, Code"_s,
            {builtInUser}};
}

// A procedure's Fees are returned as Amount so that one column definition can print all three
// lists.
FeederQuery pricedListQuery(PricedList list)
{
    switch (list) {
    case PricedList::Procedures:
        return {byName(u"SELECT Name, Fees AS Amount FROM HProc"_s), {}};
    case PricedList::Equipment:
        return {byName(u"SELECT Name, Amount FROM Equipment"_s), {}};
    case PricedList::Investigations:
        break;
    }
    return {byName(u"SELECT Name, Amount FROM Investigation"_s), {}};
}

FeederQuery vaccinationListQuery()
{
    return {byName(u"SELECT Name, AgeCaption, Amount FROM Vaccination"_s), {}};
}

FeederQuery diagnosticCentreListQuery()
{
    return {byName(u"SELECT Name, ShortName FROM Diagnostic"_s), {}};
}

FeederQuery headListQuery(HeadList list)
{
    const QString mark = list == HeadList::Income ? u"Income"_s : u"Expense"_s;
    return {byName(u"SELECT Name FROM IncomeExpense WHERE "_s + mark + u" <> 0"_s), {}};
}

// The result follows the names, not the order of the codes passed; a code given twice yields its
// centre once, and a code without a row yields nothing.
QList<DiagnosticCentre> diagnosticCentres(const QSqlDatabase &conn, const QStringList &codes)
{
    QVariantList values;
    for (const QString &code : codes)
        values << code;
    auto query = db::run(
        conn,
        byName(u"SELECT Code, ShortName FROM Diagnostic WHERE Code IN "_s + inList(codes.size())),
        values);
    QList<DiagnosticCentre> centres;
    while (query.next())
        centres.append({db::text(query, 0), db::text(query, 1)});
    return centres;
}

FeederQuery rateListQuery(const QList<DiagnosticCentre> &centres)
{
    QString select = u"SELECT i.Name, i.Amount"_s;
    QVariantList codes;
    // Each centre adds one placeholder and one code in the same turn, so the codes line up with
    // the question marks. Two centres give Rate1 and Rate2, the field names the rate report
    // prints.
    for (qsizetype i = 0; i < centres.size(); ++i) {
        select += u", (SELECT c.Amount FROM InvestigationCharges c"
                  " WHERE c.InvCode = i.Code AND c.DiagCode = ?) AS Rate%1"_s.arg(i + 1);
        codes.append(centres.at(i).code);
    }
    // With no centre the false term empties the result while the statement stays valid. The EXISTS
    // is not tied to i, so one stored rate is enough to list every investigation, even those
    // without a rate.
    const QString rows = centres.isEmpty() ? u" AND 1 = 0"_s : QString();
    return {select + u" FROM Investigation i WHERE EXISTS (SELECT 1 FROM InvestigationCharges)"_s
                + rows + u" ORDER BY i.Code"_s,
            codes};
}

} // namespace reports
