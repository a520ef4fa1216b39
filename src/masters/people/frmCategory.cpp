/*
 * Describes the Category table to the shared master form as a hidden code and a unique name, and
 * supplies the form with its two sources: one for the detail and one for the name list. Both
 * sources are made with the form as parent, so they are deleted with it.
 */
#include "frmCategory.h"

#include "category_source.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

MasterDescription category()
{
    MasterDescription description;
    description.table = u"Category"_s;
    description.caption = u"Category "_s;
    description.uniqueName = UniqueNameRule{
        frmCategory::tr("This Name already exists"), u"chkDuplicateShortName"_s, true};
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmCategory::tr("Name:"), 50),
    };
    return description;
}

} // namespace

frmCategory::frmCategory(QWidget *parent)
    : MasterForm(category(), parent)
{
    setObjectName(u"frmCategory"_s);
    Form_Load();
}

void frmCategory::openSources(const QSqlDatabase &)
{
    // The category sources open themselves on the program's connection.
    setSources(new clsCategory(this), new clsCategoryMsg(this));
}

} // namespace masters
