/*
 * Counts the pages of a PDF by searching its bytes, and collects one column of bound rows as
 * texts.
 */
#include "report_output.h"

#include <platform/reportengine/rows.h>

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace support {

int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead leaves out the nodes of the page tree, whose type is "/Pages".
    static const QRegularExpression page(u"/Type\\s*/Page(?!s)"_s);
    return int(QString::fromLatin1(file.readAll()).count(page));
}

QStringList columnTexts(const platform::reportengine::Rows &rows, const QString &column)
{
    QStringList texts;
    for (qsizetype i = 0; i < rows.size(); ++i)
        texts << rows.value(i, rows.column(column)).toString();
    return texts;
}

} // namespace support
