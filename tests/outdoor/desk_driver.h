#pragma once

#include <core/registry/windows.h>
#include <kit/lines/charge_grid.h>
#include <outdoor/desk/frmOutDoorAll.h>
#include <outdoor/visit_store.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace support {
class Fixture;
}

// Drives the outdoor desk by its control names, as a clerk would.
namespace desk {

class Desk
{
public:
    explicit Desk(const core::OpenFor &openFor = {});
    // The desk configured by another row of rules (the lab's cash receipt desk).
    Desk(const core::OpenFor &openFor, const core::OutdoorRules &rules);

    outdoor::frmOutDoorAll form;

    // The desk becomes the active window again (as after a pick list closed).
    void activate();

    QLineEdit *box(const QString &name) const;
    QComboBox *combo(const QString &name) const;
    QPushButton *button(const QString &name) const;
    kit::ChargeGrid *grid() const;
    QWidget *control(const QString &name) const;

    // The focus moves into the control, as by Tab.
    void enter(const QString &name);
    // Types the text into the box (its old text replaced), key by key, with the focus in it.
    void type(const QString &name, const QString &text);
    void click(const QString &name);
    // A new entry: the serial box left blank, the focus on to the old-year box.
    void startNewEntry();
    // Shows the stored visit of the serial: typed into the serial box, then on to the old year
    // (and past it, on a desk that looks the serial up as it is left).
    void showVisit(const QString &serial);
    // The clerk's patient block: a name and an address; the focus ends in the remark.
    void fillPatient(const QString &name, const QString &address);
    // A line as a pick list places it.
    void addLine(const QString &description, double amount, const QString &code, int kind);
    // The texts of the grid's lines: letter, description, amount, code, kind, centre.
    QStringList lines() const;
    // Saves a picture of the desk under the folder HOSPITAL_SCREENSHOTS names, when it names one.
    void saveScreenshot(const QString &fileName);
    // Whether the control would be seen: shown within its window.
    bool shown(const QString &name) const;
    // The names of those of the controls that would be seen, in the order given.
    QStringList shownAmong(const QStringList &names) const;
    bool enabled(const QString &name) const;
};

QString focusName();
// Ticks and unticks the named items of the pick list once it shows, then presses OK (or Cancel).
void whenPicking(const QStringList &tick, const QStringList &untick = {}, bool ok = true);
// The same for the investigations, each named with the number of its centre's list.
void whenPickingInvestigations(const QList<std::pair<int, QString>> &tick, bool ok = true);
void addCentre(const QString &code, const QString &name);
void addInvestigation(const QString &code, const QString &name);
void addRate(const QString &centre, const QString &investigation, double amount);
void addVaccine(const QString &code, const QString &name, double amount);
// Master rows the desk offers.
void addDoctor(const QString &code, const QString &name, double fees, double nightFees = 0);
void addProcedure(const QString &code, const QString &name, double fees, bool fixedRate = true);
// The company's registration fees: 50 in the normal hours, 75 in the morning and evening, 100
// at night, a file charge of 20, valid for 7 days, charged at the outdoor desk.
void chargeRegistration();
// Edition 12's desk in the financial year 2026: the religions, the patient categories (C1 "BPL",
// fee 10, needs a card and prints the free drug form; C2 "GENERAL", fee 20), the unit on duty
// (U1) and 7 days' validity.
void startEdition12(support::Fixture &fixture);
// A visit saved as edition 12's desk saves it: the patient's number of the year (empty: the next
// one drawn), one category line of 10, unit U1, card "CARD-1", religion 2.
outdoor::SaveResult saveYearlyVisit(const QString &name,
                                    const QString &regNo,
                                    const QString &category,
                                    const QString &year = QStringLiteral("2026"),
                                    const QDate &date = QDate(2026, 6, 15));
// A clerk (user 5) with the view right on the desk's facility and the add and edit rights given,
// logged in.
void grant(support::Fixture &fixture, bool add, bool edit);
// The rows the last receipt wrote: "Col1|Col2|Col11" of the rows that have an amount.
QStringList receiptRows();
// The columns of every row the query gives, joined by '|'.
QStringList rows(const QString &sql, const QVariantList &values = {});

} // namespace desk
