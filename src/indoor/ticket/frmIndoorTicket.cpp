/*
 * Edits the five texts of a stay's discharge ticket in a fixed-size dialog. The constructor loads
 * the stored row for the patient code, which a hidden box carries as long as the window lives; Ok
 * writes the texts back, offers to print and closes. Whether the load found a row is kept in
 * m_blnTicketFound and decides between an update and an insert, so the load has to come before a
 * save.
 */
#include "frmIndoorTicket.h"

#include "ticket_store.h"

#include <core/registry/windows.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <reports/patient/patient_windows.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

constexpr int twips = ui::twipsPerPixel;

QPlainTextEdit *textBox(const QString &name, int height)
{
    auto *box = ui::named(new QPlainTextEdit, name);
    // Without this, Tab would put a tab character into the text instead of moving to the next box.
    box->setTabChangesFocus(true);
    // Whole-number division: at 15 twips to the pixel, 4695 would give 313.
    box->setFixedSize(4695 / twips, height / twips);
    return box;
}

} // namespace

frmIndoorTicket::frmIndoorTicket(const core::OpenFor &openFor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , txtCaseSummary(textBox(u"txtCaseSummary"_s, 975))
    , txtTreatment(textBox(u"txtTreatment"_s, 975))
    , txtInvestigation(textBox(u"txtInvestigation"_s, 975))
    , txtConditionDischarge(textBox(u"txtConditionDischarge"_s, 1695))
    , txtTreatmentAdvised(textBox(u"txtTreatmentAdvised"_s, 1695))
    , cmdOK(ui::commandButton(tr("&Ok"), u"cmdOK"_s))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s))
    , txtPatientCode(ui::named(new QLineEdit(openFor.patientCode), u"txtPatientCode"_s))
    , m_fromBedMap(openFor.direct)
{
    setObjectName(u"frmIndoorTicket"_s);
    setWindowTitle(tr("Discharge Ticket"));
    cmdOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cmdCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    txtPatientCode->hide();
    auto *layout = new QGridLayout(this);
    // The label goes on the given row and the box starts below it. The two taller boxes on the
    // right span two rows, so both columns fill rows 0 to 5 and the buttons go on row 6.
    const auto place = [layout](const QString &label, QWidget *box, int row, int column, int rows) {
        layout->addWidget(new QLabel(label), row, column);
        layout->addWidget(box, row + 1, column, rows, 1);
    };
    place(tr("Case Summary:"), txtCaseSummary, 0, 0, 1);
    place(tr("Treatment Given:"), txtTreatment, 2, 0, 1);
    place(tr("Investigation:"), txtInvestigation, 4, 0, 1);
    place(tr("Condition Discharge:"), txtConditionDischarge, 0, 1, 2);
    place(tr("Treatment Advised:"), txtTreatmentAdvised, 3, 1, 2);
    layout->addLayout(ui::buttonRow({cmdOK, cmdCancel}), 6, 1);
    // Hidden, it takes no room, but being in the layout makes the dialog its owner.
    layout->addWidget(txtPatientCode, 7, 0);
    setFixedSize(sizeHint());
    connect(cmdOK, &QPushButton::clicked, this, &frmIndoorTicket::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    fillTicketInformation();
}

// Opened from the bed map, the window stands 1500 twips below the top of the screen.
void frmIndoorTicket::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The top of the screen is added because a second screen need not start at height 0.
    if (m_fromBedMap && screen())
        move(x(), screen()->geometry().top() + 1500 / twips);
}

void frmIndoorTicket::fillTicketInformation()
{
    // Cleared first, so that neither a missing row nor a failed read leaves the flag set by an
    // earlier fill.
    m_blnTicketFound = false;
    ui::guard(u"fillTicketInformation"_s, [this] {
        const auto ticket = readTicket(db::connection(), txtPatientCode->text());
        if (!ticket)
            return;
        m_blnTicketFound = true;
        const auto shown = [](QString text) { return text.replace(u"\r\n"_s, u"\n"_s); };
        txtCaseSummary->setPlainText(shown(ticket->caseSummary));
        txtTreatment->setPlainText(shown(ticket->treatmentGiven));
        txtInvestigation->setPlainText(shown(ticket->investigation));
        txtConditionDischarge->setPlainText(shown(ticket->conditionDischarge));
        txtTreatmentAdvised->setPlainText(shown(ticket->treatmentAdvised));
    });
}

// Line breaks are stored as a carriage return and a line feed. False, after telling why, when
// nothing was stored.
bool frmIndoorTicket::SaveTicketInformation()
{
    // toPlainText separates lines with a single line feed, so no carriage return is doubled here.
    const auto stored = [](const QPlainTextEdit *box) {
        return box->toPlainText().replace(u'\n', u"\r\n"_s);
    };
    return ui::guard(u"SaveTicketInformation"_s, [&] {
        saveTicket(db::connection(),
                   txtPatientCode->text(),
                   {stored(txtCaseSummary),
                    stored(txtTreatment),
                    stored(txtInvestigation),
                    stored(txtConditionDischarge),
                    stored(txtTreatmentAdvised)},
                   m_blnTicketFound);
    });
}

void frmIndoorTicket::cmdOK_Click()
{
    // A failed save keeps the window open with what was typed.
    if (!SaveTicketInformation())
        return;
    // Asked after the save, so refusing the print keeps what was stored. accept() follows either
    // answer.
    const bool print = ui::messages().confirm(tr("Print Discharge Ticket"), ui::Answer::Yes);
    if (print) {
        hide();
        reports::CrystalReportDischargeTicket(txtPatientCode->text());
    }
    accept();
}

} // namespace indoor
