#pragma once

#include "view_grid.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

namespace core {
struct ViewRules;
}

// The eight lists of the patient day view, by the list number the window keeps (intViewType):
// each is its columns, its one read of the day and the rule that turns what it read into rows.
namespace views {

enum DayList {
    OutdoorVisits = 1,
    OutdoorRefunds = 2,
    OutdoorDiscounts = 3,
    IndoorStays = 4,
    IndoorRefunds = 5,
    IndoorDiscounts = 6,
    IndoorBills = 7,
    IndoorReceipts = 8,
};

// The columns of a list in the edition.
ViewLayout dayListLayout(int list, const core::ViewRules &rules);

// The rows of a list for the day. An indoor stay whose account cannot be worked out is listed
// without its amounts, and what stopped it is added to `problems`.
QList<ViewRow> dayListRows(const QSqlDatabase &db,
                           int list,
                           const QDate &day,
                           const core::ViewRules &rules,
                           QStringList *problems);

// The patient's name as the lists show it: without the salutation when the company record names
// a Hindi font, else the salutation, a blank and the name.
QString listedName(const QString &salutation, const QString &name);

} // namespace views
