#include "address_labels.h"

#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/rows.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace reports {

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

reportengine::Rows addressLabels(const QSqlDatabase &db, LabelKind kind)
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
        query = db::run(db, u"SELECT * FROM Address ORDER BY Name"_s);
    } else {
        const auto &[column, as] = chosen[int(kind)];
        query = db::run(db,
                        u"SELECT a.*, l.Name AS %1 FROM Address a INNER JOIN %2 l"
                        " ON a.%3 = l.Name WHERE l.Tag = ? ORDER BY l.Name, a.Name"_s.arg(
                            as, labelListTable(kind), column),
                        {db::yn(true)});
    }
    return reportengine::Rows::fromQuery(query);
}

frmRptTrevascoRestaurant::frmRptTrevascoRestaurant(QWidget *parent)
    : ReportWindow(u"frmRptTrevascoRestaurant"_s, u"crptTrevascoRestaurant"_s, parent)
{
    setWindowTitle(u"Address  - Label"_s);
}

void frmRptTrevascoRestaurant::setForm(LabelKind kind)
{
    m_kind = kind;
    build();
}

void frmRptTrevascoRestaurant::buildReport()
{
    report().bind(1, addressLabels(db::connection(), m_kind));
}

} // namespace reports
