/*
 * Runs one window over whichever code-and-name table its opener names. The opening is turned into
 * a description for the base form, while reading, saving and deleting a row go straight to the
 * table through the shared store functions. showRecord remembers the name it read, and writeRow
 * hands that name back so the store can compare it.
 */
#include "frmMaster.h"

#include <kit/master_form_store.h>
#include <platform/db/connection.h>
#include <platform/db/schema.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace kit;

namespace masters {

namespace {

// Takes the opening as a parameter because it runs for the base class, before m_opening is
// constructed.
MasterDescription codeAndName(const frmMaster::Opening &opening)
{
    Q_ASSERT_X(db::findTable(opening.c_strTableName), "frmMaster", "the table is not declared");
    MasterDescription description;
    description.table = opening.c_strTableName;
    description.caption = opening.c_strFormCaption;
    description.uniqueName =
        UniqueNameRule{frmMaster::tr("This Name already exists"), u"chkDuplicateName"_s, true};
    description.offersAdd = opening.m_blnAdd;
    description.offersModify = opening.m_blnModify;
    description.offersDelete = opening.m_blnDelete;
    description.bindsDetail = false;

    MasterField name = textField(1, u"Name"_s, frmMaster::tr("Name"), 50);
    name.upperCase = false;
    // An apostrophe is the one character named as refused in a name.
    name.refused = u"'"_s;
    description.fields = {hiddenText(0, u"Code"_s, 10), name};
    return description;
}

} // namespace

frmMaster::Opening frmMaster::insuranceCompany()
{
    Opening opening;
    opening.c_strTableName = u"MInsuranceCompany"_s;
    opening.c_strFormCaption = u"Insurance Company "_s;
    opening.m_blnAdd = true;
    opening.m_blnDelete = false;
    opening.m_blnModify = true;
    opening.m_blnView = true;
    return opening;
}

frmMaster::frmMaster(const Opening &opening, QWidget *parent)
    : MasterForm(codeAndName(opening), parent)
    , m_opening(opening)
{
    setObjectName(u"frmMaster"_s);
    // A window of its own that holds the rest of the program until it closes.
    setWindowFlag(Qt::Window);
    setWindowModality(Qt::ApplicationModal);
    txtField(0)->setEnabled(false);
    setWindowTitle(opening.c_strFormCaption);
    // Called from this constructor and not earlier, so that virtual calls reach the overrides here
    // and m_opening is already set for them.
    Form_Load();
}

// Reads the row afresh by its code. A blank code leaves the boxes and m_nameRead as they were; a
// code the table no longer holds empties all three.
void frmMaster::showRecord(const QString &code)
{
    if (code.trimmed().isEmpty())
        return;
    const auto row = readCodeName(db::connection(), m_opening.c_strTableName, code);
    txtField(0)->setText(row ? row->code : QString());
    txtField(1)->setText(row ? row->name : QString());
    m_nameRead = row ? row->name : QString();
}

// The code box receives what saveCodeName returns, so after an Add it holds the code of the saved
// row. m_nameRead is the name last shown, not the one typed.
void frmMaster::writeRow()
{
    const CodeName row{txtField(0)->text(), txtField(1)->text()};
    txtField(0)->setText(
        saveCodeName(db::connection(), m_opening.c_strTableName, mode() == Add, row, m_nameRead));
}

void frmMaster::cancelRow()
{
    MasterForm::cancelRow();
    if (m_opening.m_blnAddThroughHelp)
        close();
}

void frmMaster::deleteRow(const QString &code)
{
    deleteCodeName(db::connection(), m_opening.c_strTableName, code);
}

void frmMaster::rowShown()
{
    showRecord(listCode());
}

} // namespace masters
