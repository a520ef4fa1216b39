/*
 * Codes one visit at a time: a year and an OPD number lead to a patient, and the disease picked is
 * saved on that visit. The window is mostly declared in diseaseEntry(), from which the base class
 * builds the controls, while the constructor adds the arrows, the lookup on leaving the number box
 * and the browse functions. Typing a number and stepping with the arrows both end in
 * getOPDPatientDetail, which fills the hidden patient code and m_foundYear. Those two, not the
 * visible boxes, identify the row that writeDocument updates, so they must be set and cleared
 * together.
 */
#include "frmDiseaseEntry.h"

#include "disease_store.h"

#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <kit/entry/tab_order.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>

#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

using kit::HeaderField;

constexpr int hindiBoxPoints = 12;

// Shows a value of the visit found. It is read-only because the patient's names are never written
// back from here.
HeaderField visitBox(const QString &name, const QString &caption)
{
    HeaderField field = kit::textField(name, caption, 0);
    field.rules.readOnly = true;
    field.rules.selectsOnFocus = false;
    return field;
}

kit::DocumentDescription diseaseEntry()
{
    using State = kit::ModeStep::State;
    kit::DocumentDescription description;
    description.facility = u"T02"_s;
    HeaderField opdNo = kit::textField(u"txtOPDNo"_s, u"OPD No.:"_s, 10);
    opdNo.sameRow = true;
    description.frames = {
        {u"fraIPDNo"_s, {kit::textField(u"txtYear"_s, u"Year:"_s, 4), opdNo}},
        {u"fraPatient"_s,
         {visitBox(u"txtName"_s, u"Name:"_s),
          visitBox(u"txtFHName"_s, u"F/H Name:"_s),
          kit::hiddenField(u"txtPatientCode"_s)}},
        {u"fraDisease"_s,
         {kit::textField(u"txtDiseaseName"_s, u"Disease:"_s, 50),
          kit::hiddenField(u"txtDiseaseCode"_s)}},
    };
    // Ties the visible name to the hidden code: the user picks by name, but only txtDiseaseCode is
    // saved. The source is limited by outdoorDiseases(), the same condition the day's grid uses.
    kit::PickedField disease;
    disease.nameField = u"txtDiseaseName"_s;
    disease.codeField = u"txtDiseaseCode"_s;
    disease.list = u"msgHelpDisease"_s;
    disease.options.source = {u"Disease"_s, outdoorDiseases()};
    disease.options.unmatched = kit::Unmatched::TakeHighlighted;
    description.picks = {disease};
    kit::Command save = kit::sharedCommand(u"cmdSave"_s);
    // Replaces the right of the shared Save command on this copy only, since saving here always
    // changes an existing visit and never adds one.
    save.right = core::Right::Edit;
    description.commands = {save, kit::sharedCommand(u"cmdCancel"_s)};
    // One state: the visit's number open, the patient shown only.
    description.modes = {{kit::DocumentWindow::Modify,
                          kit::ModeRow::Right::Always,
                          kit::modeSteps(State::Disabled, {u"fraPatient"_s})
                              + kit::modeSteps(State::Enabled, {u"fraIPDNo"_s, u"fraDisease"_s}),
                          u"cmdCancel"_s,
                          {}}};
    description.leaveUnchecked = {u"cmdCancel"_s};
    description.namedModes = {{u"entry"_s, kit::DocumentWindow::Modify}};
    description.numberBox = u"txtOPDNo"_s;
    return description;
}

} // namespace

// The base class is constructed first from the description, so the boxes already exist when
// control() fetches them by name. The names here must match those in diseaseEntry().
frmDiseaseEntry::frmDiseaseEntry(QWidget *parent)
    : kit::DocumentWindow(diseaseEntry(), parent)
    , txtYear(control<QLineEdit>(u"txtYear"_s))
    , txtOPDNo(control<QLineEdit>(u"txtOPDNo"_s))
    , cmdOPDPrevious(button(u"<"_s, u"cmdOPDPrevious"_s))
    , cmdOPDNext(button(u">"_s, u"cmdOPDNext"_s))
    , txtName(control<QLineEdit>(u"txtName"_s))
    , txtFHName(control<QLineEdit>(u"txtFHName"_s))
    , txtDiseaseName(control<QLineEdit>(u"txtDiseaseName"_s))
    , txtDiseaseCode(control<QLineEdit>(u"txtDiseaseCode"_s))
    , txtPatientCode(control<QLineEdit>(u"txtPatientCode"_s))
{
    setObjectName(u"frmDiseaseEntry"_s);
    setWindowTitle(tr("Out Door - Disease"));
    const QString hindi = core::globals().gstrHindiFontName.trimmed();
    // Without a configured font the boxes keep the window's own; the name is trimmed first, so a
    // setting of blanks counts as none.
    if (!hindi.isEmpty()) {
        for (QLineEdit *box : {txtName, txtFHName})
            box->setFont(QFont(hindi, hindiBoxPoints));
    }
    // Keeps the cursor out of the two display boxes, by mouse as well as by Tab.
    for (QLineEdit *box : {txtName, txtFHName})
        box->setFocusPolicy(Qt::NoFocus);
    layOutWindow();

    connect(commandButton(u"cmdSave"_s), &QPushButton::clicked, this, [this] { saveDocument(); });
    connect(commandButton(u"cmdCancel"_s), &QPushButton::clicked, this, [this] {
        kit::closeWindow(this);
    });
    connect(cmdOPDPrevious, &QPushButton::clicked, this, [this] { browse(u"cmdPrevious"_s); });
    connect(cmdOPDNext, &QPushButton::clicked, this, [this] { browse(u"cmdNext"_s); });
    // A blank number starts no lookup and leaves the patient boxes as they are; blnSave refuses a
    // blank number, so such leftovers cannot be saved.
    onLostFocus(txtOPDNo, [this] {
        if (!txtOPDNo->text().trimmed().isEmpty())
            getOPDPatientDetail(txtOPDNo->text());
    });
    // Both arrows go to the year's last visit from a blank OPD No.
    kit::DocumentBrowse browse;
    // Reads the box's text instead of the number the browse passes, because steppedVisitNo must
    // tell a blank box from a number.
    const auto stepped = [this](const QString &year, bool forward) {
        return steppedVisitNo(db::connection(), year, txtOPDNo->text(), forward);
    };
    browse.first = [](const QString &year) { return lastVisitNo(db::connection(), year); };
    browse.last = browse.first;
    browse.next = [stepped](const QString &year, double) { return stepped(year, true); };
    browse.previous = [stepped](const QString &year, double) { return stepped(year, false); };
    browse.year = [this] { return txtYear->text(); };
    setBrowse(browse);

    readRights();
    fillPicks();
    // The year is set before the user can enter a number, since both the lookup and the arrows
    // search within it.
    txtYear->setText(core::globals().gstrCurrentYear);
    setFormMode(Modify);
    txtYear->setFocus();
}

void frmDiseaseEntry::layOutWindow()
{
    placeArrowsAfter(u"txtOPDNo"_s, {cmdOPDPrevious, cmdOPDNext});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame(u"fraIPDNo"_s));
    layout->addWidget(frame(u"fraPatient"_s));
    layout->addWidget(frame(u"fraDisease"_s));
    layout->addStretch();
    layout->addLayout(commandBar());
    kit::followLayoutTabOrder(this);
    // The disease comes after the OPD No., the arrows after it.
    setTabOrder(txtOPDNo, txtDiseaseName);
    setTabOrder(txtDiseaseName, cmdOPDPrevious);
    setTabOrder(cmdOPDPrevious, cmdOPDNext);
}

// Looks the number up and fills every patient and disease box from the result. When nothing is
// found they are all emptied, so no earlier patient stays beside a number that is not theirs.
void frmDiseaseEntry::getOPDPatientDetail(const QString &opdNo)
{
    ui::guard(u"getOPDPatientDetail"_s, [&] {
        const QString year = txtYear->text();
        const auto visit = findCodedVisit(db::connection(), core::Val(opdNo), year);
        txtName->setText(visit ? visit->name : QString());
        txtFHName->setText(visit ? visit->fhName : QString());
        txtPatientCode->setText(visit ? visit->patientCode : QString());
        txtDiseaseName->setText(visit ? visit->diseaseName : QString());
        txtDiseaseCode->setText(visit ? visit->diseaseCode : QString());
        // Keeps the year used for this lookup. If the Year box is edited afterwards, for example
        // from 2005 to 2006, the save still goes to the 2005 visit on show.
        m_foundYear = visit ? year : QString();
    });
}

// Shows the visit an arrow has led to. The year goes unused because the browse takes it from
// txtYear, which the lookup reads too. An empty number means there is no further visit, and the
// one shown stays.
void frmDiseaseEntry::browseTo(const QString &number, const QString &year)
{
    Q_UNUSED(year)
    if (number.trimmed().isEmpty())
        return;
    txtOPDNo->setText(number);
    // Called directly, as setting the text from code does not move the focus and so would not
    // start the lookup.
    getOPDPatientDetail(number);
}

void frmDiseaseEntry::ClearData()
{
    for (QLineEdit *box :
         {txtOPDNo, txtName, txtFHName, txtPatientCode, txtDiseaseCode, txtDiseaseName})
        box->clear();
    m_foundYear.clear();
    txtYear->setText(core::globals().gstrCurrentYear);
}

// The hidden patient code is the real test: it is filled only by a successful lookup. The disease
// is not tested here, so an empty one passes this condition and clears the visit's code.
bool frmDiseaseEntry::blnSave()
{
    kit::SaveChecks checks = saveChecks();
    if (txtOPDNo->text().trimmed().isEmpty() || txtPatientCode->text().isEmpty())
        checks.fail(tr("No Out Door Patient "), txtOPDNo);
    return checks.report();
}

void frmDiseaseEntry::writeDocument()
{
    // Uses the year remembered with the patient code; the text in the Year box may have changed
    // since the lookup.
    saveVisitDisease(db::connection(), txtPatientCode->text(), m_foundYear, txtDiseaseCode->text());
}

// Empties the window for the next visit and puts the cursor in the number box. The year goes back
// to the current one, so a run of visits from an earlier year needs it typed again each time.
void frmDiseaseEntry::afterSave()
{
    ClearData();
    setFormMode(Modify);
    txtOPDNo->setFocus();
}

} // namespace clinical
