#pragma once

#include "ReportWindow.h"
#include "list_store.h"

// Address labels of the address book, several across the page: every address, or those of the
// ticked categories, areas, cities or states, in order of the chosen value and then the name
// (addressLabels, list_store.h).
namespace reports {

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
