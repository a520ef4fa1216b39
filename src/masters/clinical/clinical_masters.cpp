/*
 * Supplies the settings that several clinical forms start from; each form takes the description by
 * value and adds its own fields and rules to it.
 */
#include "clinical_masters.h"

#include <core/session/globals.h>

#include <QWidget>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

MasterDescription clinicalMaster(const QString &table, const QString &caption)
{
    MasterDescription description;
    description.table = table;
    description.caption = caption;
    description.offersDelete = false;
    description.navigationBar = true;
    return description;
}

UniqueNameRule uniqueNameRule()
{
    return {QObject::tr("This Name already exists"), u"chkDuplicateShortName"_s, true};
}

void useHindiFont(QWidget *box)
{
    const QString name = core::globals().gstrHindiFontName;
    if (name.trimmed().isEmpty())
        return;
    // Works on a copy of the box's present font, so that only the family changes and size and
    // weight stay.
    QFont font = box->font();
    font.setFamily(name);
    box->setFont(font);
}

} // namespace masters
