#include "master_toolbar.h"

#include <app/menus/menu_data.h>
#include <core/session/rights.h>

#include <QAction>
#include <QString>
#include <QToolBar>

#include <utility>

using namespace Qt::StringLiterals;

namespace app {

void fillMasterToolbar(QToolBar *bar, const std::function<void(const QString &command)> &run)
{
    // clang-format off
    const std::pair<const char16_t *, const char16_t *> buttons[] = {
        {u"Doctor", u"mnuMasterDoctor"},
        {u"Procedure", u"mnuMasterProcedure"},
        {u"Income/Expense", u"mnuMasterIncomeExpense"},
        {u"Equipment", u"mnuMasterEquipment"},
        {u"Investigation", u"mnuMasterInvestigation"},
        {u"Inv. Charges", u"mnuMasterInvestigationCharges"},
        {u"Diagnostic Center", u"mnuMasterDiagnosticCenter"},
    };
    // clang-format on
    for (const auto &[caption, command] : buttons) {
        const QString name = QString::fromUtf16(command);
        QAction *button = bar->addAction(QString::fromUtf16(caption));
        button->setObjectName(u"tblMain_"_s + name);
        core::setFacilityCode(button, findEntry(name)->code);
        QObject::connect(button, &QAction::triggered, bar, [run, name] { run(name); });
    }
}

} // namespace app
