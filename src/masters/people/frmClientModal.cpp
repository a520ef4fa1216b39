/*
 * Lets a user enter, correct and search patient registrations on the shared master form. A new row
 * gets a proposed ID, which is remembered both here and in the detail source; at the save the
 * source draws a real number if the proposal still stands, and writeRow shows the result when it
 * differs. The search below the detail is separate from the form's own sources: it queries the
 * table directly, fills a grid, and a double-click there moves the form's list to the registration
 * chosen.
 */
#include "frmClientModal.h"

#include "address_book.h"
#include "registration_source.h"
#include "registration_store.h"
#include "salutation_picker.h"

#include <core/data/registration_numbers.h>
#include <kit/entry/grid_helpers.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/db/serial.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace kit;
using namespace platform;

namespace masters {

namespace {

// Index of the box that holds the registration ID. The field description, newRow, writeRow and
// isTaken all depend on it.
constexpr int idBox = 20;
// The last grid column has no heading and zero width. It carries each registration's Code, which
// the double-click needs to find the row.
constexpr int resultCodeColumn = 7;

// clang-format off
const ui::GridColumn resultColumns[] = {
    {u"Sl.", 700, Qt::AlignLeft},
    {u"UHID", 1500, Qt::AlignLeft},
    {u"Name", 1500, Qt::AlignLeft},
    {u"F/H Name", 1000, Qt::AlignLeft},
    {u"Phone", 1500, Qt::AlignLeft},
    {u"Aadhar No.", 1500, Qt::AlignLeft},
    {u"Address", 2500, Qt::AlignLeft},
    {u"", 0, Qt::AlignLeft},
};
// clang-format on

MasterDescription registration()
{
    MasterDescription description;
    description.table = u"Registration"_s;
    description.caption = u"Registration "_s;
    MasterField address = textField(2, u"Add1"_s, frmClientModal::tr("Address:"), 50);
    address.requiredMessage = frmClientModal::tr("Address cannot be blank");
    address.requiredTrimmed = true;
    MasterField id = textField(idBox, u"RegistrationNo"_s, frmClientModal::tr("ID:"), 50);
    id.requiredMessage = frmClientModal::tr("Client ID cannot be blank");
    id.requiredTrimmed = true;
    id.unique = UniqueNameRule{
        frmClientModal::tr("This ID already exists"), u"chkDuplicateClientID"_s, true};
    // The first argument of each field is the index by which txtField finds its box, not its place
    // in the list: the ID is box 20, yet it stands last here.
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        hiddenText(salutationBox, u"Salutation"_s, 10),
        textField(1, u"Name"_s, frmClientModal::tr("Name:"), 50),
        textField(10, u"FHName"_s, frmClientModal::tr("Father's Name :"), 50),
        address,
        textField(3, u"Add2"_s, {}, 50),
        textField(4, u"Add3"_s, {}, 50),
        textField(7, u"PhoneNo"_s, frmClientModal::tr("Phone:"), 50),
        textField(5, u"AadharNo"_s, frmClientModal::tr("Aadhar No."), 50),
        id,
    };
    // No UserCode or UserName is among the fields above, so the user stamp is switched off.
    description.stampsUser = false;
    return description;
}

} // namespace

frmClientModal::frmClientModal(QWidget *parent)
    : MasterForm(registration(), parent)
    , m_salutation(new SalutationPicker(txtField(salutationBox), detailLayout(), txtField(1)))
    , frmSearch(ui::named(new QGroupBox(tr("Search")), u"frmSearch"_s))
    , txtSearchName(ui::named(new QLineEdit, u"txtSearchName"_s))
    , txtSearchFather(ui::named(new QLineEdit, u"txtSearchFather"_s))
    , txtSearchPhone(ui::named(new QLineEdit, u"txtSearchPhone"_s))
    , txtSearchAadhar(ui::named(new QLineEdit, u"txtSearchAadhar"_s))
    , cmdSearch(ui::commandButton(tr("Search"), u"cmdSearch"_s))
    , msgSearchResult(ui::named(new ui::FlexGrid, u"msgSearchResult"_s))
{
    setObjectName(u"frmClientModal"_s);
    addBelowDetail(searchPanel(), 1);
    connect(cmdSearch, &QPushButton::clicked, this, &frmClientModal::cmdSearch_Click);
    connect(msgSearchResult, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        msgSearchResult_DblClick(row);
    });
    setSearchGrid();
    Form_Load();
}

// The constructor makes these widgets without a parent. Adding them to the layouts gives them one,
// so Qt deletes them together with the panel.
QWidget *frmClientModal::searchPanel()
{
    auto *boxes = new QGridLayout(frmSearch);
    boxes->addWidget(new QLabel(tr("Name:")), 0, 0);
    boxes->addWidget(txtSearchName, 0, 1);
    boxes->addWidget(new QLabel(tr("Father's Name :")), 0, 2);
    boxes->addWidget(txtSearchFather, 0, 3);
    boxes->addWidget(new QLabel(tr("Phone:")), 1, 0);
    boxes->addWidget(txtSearchPhone, 1, 1);
    boxes->addWidget(new QLabel(tr("Aadhar No.")), 1, 2);
    boxes->addWidget(txtSearchAadhar, 1, 3);
    boxes->addWidget(cmdSearch, 1, 4);
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frmSearch);
    layout->addWidget(msgSearchResult, 1);
    msgSearchResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgSearchResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    return panel;
}

void frmClientModal::openSources(const QSqlDatabase &cn)
{
    // Kept as a member besides being handed to setSources, because newRow passes it the proposed
    // ID and writeRow asks it for the written one. Neither may run before this method.
    m_detail = new RegistrationSource(this);
    m_detail->InitializeObj(u"Registration"_s, cn);
    auto *list = new kit::clsMasterMsg(this);
    list->InitializeObj(u"Registration"_s, cn);
    setSources(m_detail, list);
}

void frmClientModal::newRow()
{
    // This number is only a proposal until the save. It goes to the box for the user, to
    // m_proposedId for isTaken and to the source for write; all three must hold the same text, or
    // a kept proposal would be taken for a typed ID.
    const QString id = QString::number(db::expectedSerial(
        db::connection(), core::registrationNoDraw().table, core::registrationNoDraw().column));
    txtField(idBox)->setText(id);
    m_proposedId = id;
    m_detail->setProposedId(id);
    m_salutation->startNew();
}

void frmClientModal::rowShown()
{
    m_salutation->showBox();
}

void frmClientModal::writeRow()
{
    // The mode and the typed ID are read before the base writes, so the comparison below does not
    // depend on what the write leaves in the form. If the box says 57 and the source drew 58,
    // writtenId differs and the row is read again; if 57 was drawn after all, nothing more is
    // needed.
    const bool adding = mode() == Add;
    const QString typed = txtField(idBox)->text();
    MasterForm::writeRow();
    // Another workstation took the proposed ID meanwhile: the detail shows the one drawn.
    if (adding && m_detail->writtenId() != typed)
        m_detail->Requery();
}

void frmClientModal::editEnded(bool saved)
{
    Q_UNUSED(saved)
    if (m_blnDirectlyOpened)
        kit::closeFormWindow(this);
}

QWidget *frmClientModal::entryStart() const
{
    return m_salutation->list();
}

bool frmClientModal::isTaken(const MasterField &field, const QString &value, const QString &ownCode)
{
    if (field.index != idBox)
        return MasterForm::isTaken(field, value, ownCode);
    // Suppose 57 was proposed and another workstation has saved 57 since. Calling it taken would
    // block the save, although write will replace it with a newly drawn number anyway.
    if (mode() == Add && value == m_proposedId)
        return false; // the proposal kept is drawn afresh at the save
    // Passing the row's own code keeps a registration being corrected from clashing with its own
    // ID.
    return registrationIdTaken(db::connection(), value, ownCode);
}

// The registration is looked up before Modify is entered, so that the edit begins on that row, and
// the name list is hidden so that the user stays on it. The method does not set
// m_blnDirectlyOpened; a caller that wants the window to close after the edit sets it separately.
void frmClientModal::showSingleClient(const QString &strClientCode)
{
    ui::guard(u"showSingleClient"_s, [&] { primary()->FindName(strClientCode); });
    nameFrame()->hide();
    enterMode(u"modify"_s);
    adjustSize();
}

// Leaves the heading row and one empty row. Each search starts from this state, so one that finds
// nothing shows a blank row instead of the previous results.
void frmClientModal::setSearchGrid()
{
    msgSearchResult->clear();
    msgSearchResult->setRows(2);
    kit::setGridColumns(msgSearchResult, resultColumns);
    msgSearchResult->setFixedCols(1);
}

void frmClientModal::cmdSearch_Click()
{
    ui::guard(u"cmdSearch_Click"_s, [this] {
        setSearchGrid();
        RegistrationSearch search;
        // The two arrays run in parallel: each box fills the text at the same position, so their
        // orders must match.
        QString *texts[] = {&search.name, &search.fhName, &search.phone, &search.aadhar};
        QLineEdit *boxes[] = {txtSearchName, txtSearchFather, txtSearchPhone, txtSearchAadhar};
        for (std::size_t i = 0; i < std::size(boxes); ++i) {
            const QString trimmed = boxes[i]->text().trimmed();
            if (!trimmed.isEmpty())
                boxes[i]->setText(trimmed); // blanks alone are no condition and stay
            *texts[i] = trimmed;
        }
        const QList<RegistrationFound> found = searchRegistrations(db::connection(), search);
        if (found.isEmpty())
            return;
        // One row more than the hits, for the headings. Three hits make four rows and fill rows 1
        // to 3, so the serial number equals the grid row.
        msgSearchResult->setRows(int(found.size()) + 1);
        for (int i = 0; i < found.size(); ++i) {
            const RegistrationFound &row = found.at(i);
            // The order follows resultColumns, and the code must stay at position
            // resultCodeColumn.
            const QString cells[] = {QString::number(i + 1),
                                     row.registrationNo,
                                     row.name,
                                     row.fhName,
                                     row.phone,
                                     row.aadhar,
                                     row.address,
                                     row.code};
            for (int col = 0; col < int(std::size(cells)); ++col)
                msgSearchResult->setTextMatrix(i + 1, col, cells[col]);
        }
    });
}

void frmClientModal::msgSearchResult_DblClick(int row)
{
    // Row 0 holds the headings. Outside View the double-click is ignored, so the list does not
    // move away from a row being added or changed.
    if (mode() != View || row < 1)
        return;
    const QString code = msgSearchResult->TextMatrix(row, resultCodeColumn);
    // The blank row left by an empty search has no code and leads nowhere.
    if (!code.isEmpty())
        moveListToCode(code);
}

} // namespace masters
