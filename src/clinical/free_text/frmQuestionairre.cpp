/*
 * Lets the user tick one answer to each question for a visit, stores the answers and, if wanted,
 * prints them. The constructor fills the grid with the questions, then showQuestionairry puts the
 * visit's patient and stored answers on it. Saving reads the ticks back from the same grid through
 * answersOf. Printing also works from the grid: printAnswers puts its rows in a scratch table and
 * then opens the report window for the visit.
 */
#include "frmQuestionairre.h"

#include "questionnaire_grid.h"
#include "questionnaire_store.h"
#include "tick_grid.h"
#include "visit_block.h"

#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/text_format.h>
#include <kit/save.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

// m_ticks is built on msgTermsAndConditions, so the grid must stay declared before it in the
// class.
frmQuestionairre::frmQuestionairre(const core::OpenFor &openFor, QWidget *parent)
    : kit::DocumentWindow(visitBlockWindow({u"entry"_s, kit::DocumentWindow::Modify}), parent)
    , txtPatientCode(control<QLineEdit>(u"txtPatientCode"_s))
    , msgTermsAndConditions(ui::named(new ui::FlexGrid, u"msgTermsAndConditions"_s))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
    , m_ticks(answerTicks(msgTermsAndConditions, this))
{
    setObjectName(u"frmQuestionairre"_s);
    setWindowTitle(tr("Questionnaire"));
    frame(u"fraPatientDetail"_s)->setEnabled(false);
    auto *heading = questionnaireHeading();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame(u"fraPatientDetail"_s));
    layout->addWidget(heading);
    layout->addWidget(msgTermsAndConditions, 1);
    layout->addLayout(ui::buttonRow({cmdSave, cmdClose}));
    resize(900, 560);

    connect(cmdSave, &QPushButton::clicked, this, &frmQuestionairre::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Escape goes through the Close button's click, so both ways of leaving take the same path.
    ui::closeOnEscape(this, [this] { cmdClose->click(); });

    fillVisitBlockLists(*this);
    // The questions must be in the grid before showQuestionairry runs, because stored answers are
    // matched to rows by question code.
    ui::guard(u"setGrid"_s,
              [this] { setQuestionGrid(msgTermsAndConditions, questionItems(db::connection())); });
    control<QDateEdit>(u"dtpDate"_s)->setDate(core::globals().gdtmToday);
    showQuestionairry(openFor.patientCode);
    setFormMode(Modify);
    msgTermsAndConditions->setFocus();
}

// A blank code loads nothing and leaves the questions unticked on opening. Otherwise the patient
// block is filled if a first visit is found, and the answers are shown either way.
void frmQuestionairre::showQuestionairry(const QString &patientCode)
{
    if (core::trimBlanks(patientCode).isEmpty())
        return;
    loadRetrying(u"showQuestionairry"_s, [&] {
        txtPatientCode->setText(patientCode);
        // Today's date goes in before the visit block is shown, so anything showVisitBlock writes
        // to that box is what stays.
        control<QDateEdit>(u"dtpDate"_s)->setDate(core::globals().gdtmToday);
        const auto db = db::connection();
        if (const auto first = firstVisitParticulars(db, patientCode))
            showVisitBlock(*this, *first);
        showAnswers(msgTermsAndConditions, m_ticks, storedAnswers(db, patientCode));
    });
}

// answersOf gives an entry for every question row, unanswered ones included, so the store receives
// the whole questionnaire and not just the ticked rows.
void frmQuestionairre::writeDocument()
{
    const auto &globals = core::globals();
    saveAnswers(db::connection(),
                txtPatientCode->text(),
                control<QDateEdit>(u"dtpDate"_s)->date(),
                answersOf(msgTermsAndConditions, m_ticks),
                globals.gstrUserName,
                globals.gstrUserCode);
}

void frmQuestionairre::cmdSave_Click()
{
    // A failed save has been told; the answers stay on the screen and nothing prints.
    if (!kit::saveWith(u"savePrescription"_s, [this] { writeDocument(); }))
        return;
    // Reached only after a successful save. The printing below reads the grid, so it has to come
    // before the window closes.
    setEditing(false);
    if (ui::messages().question(tr("Print Questionairre"), ui::applicationTitle(), ui::Answer::No))
        printAnswers();
    close();
}

// The printed copy shows the answers as the grid ticks them, through this connection's
// crptFields.
void frmQuestionairre::printAnswers()
{
    const bool filled = ui::guard(u"cmdSave_Click"_s, [this] {
        const auto db = db::connection();
        // Emptying and refilling the scratch table belong to one transaction. If an error comes
        // between them, commit is not reached, filled is false and the report is not opened on
        // half-written rows.
        db::Transaction transaction(db);
        reportengine::emptyScratch(db, reportengine::ScratchTable::Fields);
        reportengine::appendScratch(
            db, reportengine::ScratchTable::Fields, printedAnswers(msgTermsAndConditions, m_ticks));
        transaction.commit();
    });
    if (!filled)
        return;
    // The report window gets the visit code alone; the answers reach it through the scratch rows
    // committed above.
    core::OpenFor forVisit;
    forVisit.patientCode = txtPatientCode->text();
    kit::openWindowAndWait(u"frmRptQuestionairry"_s, forVisit);
}

} // namespace clinical
