#include "spreadsheet_copy.h"

#include <platform/settings/clock.h>
#include <platform/settings/home.h>
#include <platform/spreadsheet/workbook.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

// Makes the copy's file, empty and readable by its owner only, under a name no other file has:
// the workbook is then written into it and keeps those permissions from its first byte. Empty
// when no file could be made.
QString newWorkbookFile(const QString &stem)
{
    const QString name = stem + u'_' + clock::now().toString(u"yyyyMMdd_HHmmss"_s);
    for (int copy = 1; copy < 1000; ++copy) {
        const QString path = settings::homeFile(
            name + (copy > 1 ? u'_' + QString::number(copy) : QString()) + u".xlsx"_s);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return path;
        if (!file.exists())
            return {};
    }
    return {};
}

} // namespace

QString spreadsheetWrittenText(const QString &path)
{
    const QFileInfo file(path);
    return QCoreApplication::translate("kit",
                                       "The spreadsheet was written to the file %1 in the "
                                       "folder %2.")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

QString copyToSpreadsheet(spreadsheet::Workbook &book, const QString &stem)
{
    const QString path = newWorkbookFile(stem);
    if (path.isEmpty()) {
        ui::messages().warning(QCoreApplication::translate("kit",
                                                           "The spreadsheet could not be written "
                                                           "to the folder %1.")
                                   .arg(QDir::toNativeSeparators(settings::home())));
        return {};
    }
    if (!book.save(path)) {
        ui::messages().warning(QCoreApplication::translate("kit",
                                                           "The spreadsheet could not be written "
                                                           "to %1:\n%2")
                                   .arg(QDir::toNativeSeparators(path), book.errorString()));
        return {};
    }
    settings::makePrivateFile(path); // should the writer have made the file anew
    if (!spreadsheet::openWithDesktop(path)) {
        ui::messages().information(
            spreadsheetWrittenText(path) + u"\n\n"_s
            + QCoreApplication::translate("kit", "No program could open it."));
        return path;
    }
    ui::messages().information(spreadsheetWrittenText(path));
    return path;
}

} // namespace kit
