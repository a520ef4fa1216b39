#include "spreadsheet_copy.h"

#include <platform/settings/clock.h>
#include <platform/settings/home.h>
#include <platform/spreadsheet/workbook.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

QString newWorkbookPath(const QString &stem)
{
    const QString name = stem + u'_' + clock::now().toString(u"yyyyMMdd_HHmmss"_s);
    QString path = settings::homeFile(name + u".xlsx"_s);
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = settings::homeFile(name + u'_' + QString::number(copy) + u".xlsx"_s);
    return path;
}

} // namespace

QString copyToSpreadsheet(spreadsheet::Workbook &book, const QString &stem)
{
    const QString path = newWorkbookPath(stem);
    if (!book.save(path)) {
        ui::messages().warning(QCoreApplication::translate("kit",
                                                           "The spreadsheet could not be written "
                                                           "to %1:\n%2")
                                   .arg(path, book.errorString()));
        return {};
    }
    if (!spreadsheet::openWithDesktop(path))
        ui::messages().information(
            QCoreApplication::translate("kit",
                                        "The spreadsheet was saved as %1, but no program could "
                                        "open it.")
                .arg(path));
    return path;
}

} // namespace kit
