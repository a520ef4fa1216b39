#include "tables.h"

#include <platform/db/schema.h>

using namespace Qt::StringLiterals;
using namespace platform::db;

namespace reports {

namespace {

// Readers take the rows of a scratch table in the order they were written.
Column ordinal()
{
    return {u"Ordinal"_s, Type::Ordinal, 0};
}

// A scratch table: private to each connection, emptied and refilled by every run.
Table scratch(const QString &name, const QList<Column> &columns, const QList<Index> &indexes = {})
{
    return {name, columns + QList<Column>{ordinal()}, {}, indexes, true};
}

// crptFields and crptFields2: ten texts and two amounts per report line. The texts sort by
// their bytes on both backends, so that a report's order does not depend on the server's locale.
Table reportLines(const QString &name)
{
    QList<Column> columns;
    for (int i = 1; i <= 10; ++i) {
        Column column = text(u"Col"_s + QString::number(i));
        column.byteOrder = true;
        columns << column;
    }
    columns << number(u"Col11"_s) << number(u"Col12"_s);
    return scratch(name, columns);
}

// The tick lists of the labels by area, city and state.
Table addressBookList(const QString &name)
{
    return scratch(name,
                   {integer(u"Code"_s), text(u"Name"_s), yesNo(u"Tag"_s)},
                   {{u"Code"_s, {u"Code"_s}, true}});
}

} // namespace

void declareTables()
{
    declare({
        reportLines(u"crptFields"_s),
        reportLines(u"crptFields2"_s),
        scratch(u"ReportPrescription"_s,
                {
                    integer(u"SlNo"_s),
                    text(u"Heading"_s),
                    memo(u"Description"_s),
                    text(u"SubDesc1"_s),
                    text(u"SubDesc2"_s),
                    text(u"PatientCode"_s),
                }),
        addressBookList(u"MAddressBookArea"_s),
        addressBookList(u"MAddressBookCity"_s),
        addressBookList(u"MAddressBookState"_s),
        // The two trailing texts are read by nothing; the refill writes a blank into them.
        scratch(u"DataForAnalysisAddress"_s,
                {
                    text(u"Code"_s),
                    text(u"Name"_s),
                    yesNo(u"Tag"_s),
                    text(u"Spare1"_s),
                    text(u"Spare2"_s),
                },
                {{u"Code"_s, {u"Code"_s}, true}}),
        {u"DataForAnalysisSex"_s,
         {text(u"Code"_s, 1), text(u"Name"_s), yesNo(u"Tag"_s)},
         {u"Code"_s}},
    });
}

} // namespace reports
