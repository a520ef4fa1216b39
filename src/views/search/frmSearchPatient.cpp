#include "frmSearchPatient.h"

#include "frmSearchResult.h"
#include "search_store.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/ui/busy_cursor.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <kit/entry/entry_helpers.h>
#include <kit/entry/window_placement.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

namespace {

// clang-format off
const SearchDialogRules searchDialogs[] = {
    // form                        relative first  capitals hindi  discharge nameAlways staysOnly
    {u"frmSearchPatient",          false,   false, true,    false, false,    true,      false},
    {u"frmSearchPatientBrisvane",  true,    true,  false,   true,  true,     false,     true},
};
// clang-format on

QDateEdit *datePicker(const QString &name)
{
    auto *picker = ui::named(new QDateEdit, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(u"dd/MM/yyyy"_s);
    picker->setDate(core::globals().gdtmToday);
    return picker;
}

} // namespace

const SearchDialogRules &generalSearch()
{
    return searchDialogs[0];
}

const SearchDialogRules &enquirySearch()
{
    return searchDialogs[1];
}

frmSearchPatient::frmSearchPatient(const SearchDialogRules &rules, QWidget *parent)
    : QWidget(parent)
    , m_rules(rules)
    , txtName(ui::named(new QLineEdit, u"txtName"_s))
    , txtFHName(rules.relativeAndAddress ? ui::named(new QLineEdit, u"txtFHName"_s) : nullptr)
    , txtAddress(rules.relativeAndAddress ? ui::named(new QLineEdit, u"txtAddress"_s) : nullptr)
    , dtpFromDate(datePicker(u"dtpFromDate"_s))
    , dtpToDate(datePicker(u"dtpToDate"_s))
    , cmdSearch(ui::commandButton(tr("&Search"), u"cmdSearch"_s, QStyle::SP_FileDialogContentsView))
    , cmdCancel(ui::commandButton(tr("&Close"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
{
    const QString form = QString::fromUtf16(rules.form);
    setObjectName(form);
    core::setFormName(this, form);
    setWindowTitle(tr("Search Patient"));
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Patient Name:"), txtName);
    QList<QLineEdit *> boxes{txtName};
    if (rules.relativeAndAddress) {
        layout->addRow(tr("F/H Name:"), txtFHName);
        layout->addRow(tr("Address:"), txtAddress);
        boxes << txtFHName << txtAddress;
    }
    auto *dates = new QHBoxLayout;
    dates->addWidget(dtpFromDate);
    dates->addWidget(new QLabel(tr("To:")));
    dates->addWidget(dtpToDate);
    dates->addStretch();
    layout->addRow(tr("Date From:"), dates);
    layout->addRow(ui::buttonRow({cmdSearch, cmdCancel}));
    const QString hindi = core::globals().gstrHindiFontName.trimmed();
    for (QLineEdit *box : std::as_const(boxes)) {
        box->setMinimumWidth(300);
        kit::selectWholeTextOnFocus(box);
        if (rules.hindiFont && !hindi.isEmpty())
            box->setFont(QFont(hindi, 12));
    }
    if (rules.capitals)
        kit::typeInCapitals(txtName);
    connect(cmdSearch, &QPushButton::clicked, this, &frmSearchPatient::SearchOutDoor);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });
    txtName->setFocus();
}

void frmSearchPatient::SearchOutDoor()
{
    QList<FoundVisit> visits;
    QList<FoundStay> stays;
    const bool searched = ui::guard(u"SearchOutDoor"_s, [&] {
        const ui::BusyCursor busy;
        SearchCriteria criteria;
        criteria.name = txtName->text().trimmed();
        if (m_rules.relativeAndAddress) {
            criteria.fhName = txtFHName->text().trimmed();
            criteria.address = txtAddress->text().trimmed();
        }
        criteria.from = dtpFromDate->date();
        criteria.to = dtpToDate->date();
        criteria.nameAlways = m_rules.nameAlways;
        criteria.firstVisitName = m_rules.firstVisitName;
        const auto db = db::connection();
        if (!(m_rules.editionStaysOnly && core::currentEdition().enquiryFindsStaysOnly))
            visits = findVisits(db, criteria);
        stays = findStays(db, criteria);
    });
    if (!searched)
        return;
    if (visits.isEmpty() && stays.isEmpty()) {
        ui::messages().information(tr("Nothing To Show"));
        return;
    }
    // A new result window for each search.
    auto *result = qobject_cast<frmSearchResult *>(core::openWindow(u"frmSearchResult"_s));
    if (!result)
        return;
    const bool hindiNames =
        m_rules.hindiFont && !core::globals().gstrHindiFontName.trimmed().isEmpty();
    result->addVisits(visits, hindiNames);
    result->addStays(stays, hindiNames, m_rules.dischargeDate);
    if (m_rules.hindiFont)
        result->setHindiFont();
}

} // namespace views
