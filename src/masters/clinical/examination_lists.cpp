/*
 * Builds one field list and description for the examination forms, which differ in the lengths of
 * the user fields and in the fields they add.
 */
#include "examination_lists.h"

#include "clinical_masters.h"

#include <masters/code_lists.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

MasterDescription examinationList(const QString &form,
                                  int userNameLength,
                                  int userCodeLength,
                                  const QList<MasterField> &more)
{
    QList<MasterField> fields{
        hiddenText(0, u"Code"_s, 10),
        codeListName(QObject::tr("Name:")),
    };
    // The added fields come after the name and before the hidden user fields.
    fields += more;
    fields += {
        hiddenText(2, u"UserName"_s, userNameLength),
        hiddenText(3, u"UserCode"_s, userCodeLength),
        hiddenCheck(4, u"Tag"_s),
    };
    MasterDescription description = codeListDescription(form, fields);
    // Set after codeListDescription has filled the description, so that these values are the ones
    // that hold.
    description.stampsUser = false;
    description.uniqueName = uniqueNameRule();
    return description;
}

} // namespace masters
