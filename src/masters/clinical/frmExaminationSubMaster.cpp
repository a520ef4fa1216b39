/*
 * Extends the shared examination list with the examination a row belongs to. The row stores only
 * the code, in a hidden box that is one of the description's fields; txtExamination shows the
 * matching name and is not a field itself. It therefore has to be brought up to date whenever the
 * row changes, which newRow, rowShown and cancelRow do, while the pick list works on both boxes.
 */
#include "frmExaminationSubMaster.h"

#include "examination_lists.h"

#include <core/data/lookups.h>
#include <kit/pick/frmHelpMasterList.h>
#include <masters/pick_list_box.h>
#include <platform/db/connection.h>
#include <platform/ui/named.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace kit;

namespace masters {

namespace {

// The index must stay clear of those examinationList gives its own hidden fields, 0 and 2 to 4.
constexpr int examinationCodeBox = 5;
const QString examinationTable = u"ExaminationMaster"_s;

} // namespace

frmExaminationSubMaster::frmExaminationSubMaster(QWidget *parent)
    : MasterForm(examinationList(u"frmExaminationSubMaster"_s,
                                 50,
                                 50,
                                 {hiddenText(examinationCodeBox, u"ExaminationCode"_s, 10)}),
                 parent)
    , txtExamination(ui::named(new QLineEdit, u"txtExamination"_s))
{
    setObjectName(u"frmExaminationSubMaster"_s);
    detailLayout()->addRow(new QLabel(tr("Examination:")), txtExamination);
    // The key is passed on by reference, so the pick list works on the caller's key and not on a
    // copy.
    new PickListBox(txtExamination, [this](int &keyAscii) { txtExamination_KeyPress(keyAscii); });
    Form_Load();
}

void frmExaminationSubMaster::newRow()
{
    txtExamination->clear();
}

// The examination of the row by name; a code that names none shows nothing.
void frmExaminationSubMaster::rowShown()
{
    // Emptied first, so that a row without an examination does not keep the name of the row shown
    // before.
    txtExamination->clear();
    const QString code = txtField(examinationCodeBox)->text();
    if (code.isEmpty())
        return;
    txtExamination->setText(core::orEmpty::searchInConnection(
                                examinationTable, db::connection(), u"Code"_s, code, u"Name"_s)
                                .toString());
}

void frmExaminationSubMaster::cancelRow()
{
    // The base class goes first, so that the name is looked up from the restored code and not from
    // the one picked during the cancelled edit.
    MasterForm::cancelRow();
    rowShown();
}

// The list opens on the shown name with the key added; no choice leaves no examination.
void frmExaminationSubMaster::txtExamination_KeyPress(int &KeyAscii)
{
    // The hidden code box and the visible name box are handed over as a pair, because the save
    // stores the code while the user sees the name.
    kit::ShowMasterPickList(
        KeyAscii, examinationTable, txtField(examinationCodeBox), txtExamination, nullptr);
}

} // namespace masters
