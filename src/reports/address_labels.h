#pragma once

#include "ReportWindow.h"
#include "pick_lists.h"

#include <QSqlDatabase>

#include <optional>

namespace platform::reportengine {
struct Rows;
}

// Address labels of the address book, several across the page: every address, or those of the
// ticked categories, areas, cities or states, in order of the chosen value and then the name.
namespace reports {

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

class frmRptTrevascoRestaurant final : public ReportWindow
{
    Q_OBJECT

public:
    explicit frmRptTrevascoRestaurant(QWidget *parent = nullptr);

    // Binds the labels of the kind and builds the report.
    void setForm(LabelKind kind);

protected:
    void buildReport() override;

private:
    LabelKind m_kind = LabelKind::All;
};

} // namespace reports
