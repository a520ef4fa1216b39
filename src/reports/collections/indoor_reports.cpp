#include "collection_parts.h"
#include "collection_reports.h"
#include "indoor_store.h"

#include <core/registry/editions.h>
#include <core/text/conversions.h>
#include <core/text/patient_texts.h>
#include <core/text/printer_codes.h>
#include <core/text/text_format.h>
#include <platform/print/columns.h>
#include <reports/engine/copy_with.h>
#include <reports/engine/page_writer.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace indoor {

const QString dailyDialog = u"frmRptDailyPatientList"_s;

// Report 150, the base layout: the stays admitted in the period, whatever their year, each
// with what the patient has paid less refunds up to now (receipts above 0 less every refund, as
// the patient's account counts them), under its admission day. Receipts and refunds are summed
// for the stays of the period by one grouped query each.
ReportDefinition indoorRegister()
{
    return registerLines(periodFeeder(indoorRegisterQuery), false);
}

// Report 150 in the unit edition: two lines per stay and a rule, the number of stays at the end.
ReportDefinition indoorRegisterByUnit()
{
    ReportDefinition definition;
    definition.feeder = periodFeeder(indoorRegisterByUnitQuery);
    const auto address = [](int from, int length) {
        return computed(
            [from, length](const RunView &row) {
                return platform::print::midColumns(textOf(row, u"Address"_s), from, length);
            },
            45,
            Form::Text);
    };
    const auto number = [](const RunView &row, const QString &field) {
        return QString::number(qint64(core::Val(textOf(row, field))));
    };
    definition.row = {line({field(u"IPDNo"_s, 7, Form::Right),
                            field(u"Ward"_s, 5),
                            field(u"Name"_s, 45),
                            address(0, 40),
                            field(u"Sex"_s, 7),
                            field(u"DateText"_s, 10)}),
                      line({field(u"RegNo"_s, 7, Form::Right),
                            blank(5),
                            field(u"FHName"_s, 45),
                            address(40, 41),
                            blank(7),
                            computed(
                                [number](const RunView &row) {
                                    return core::timeText(number(row, u"AdmTimeHr"_s),
                                                          number(row, u"AdmTimeMin"_s));
                                },
                                10,
                                Form::Text)}),
                      ruleLine()};
    // The leading bar counts in the 124 the count is padded to: 125 with the closing bar.
    definition.closing = {line({computed(
                              [](const RunView &row) {
                                  return u"|"_s + QString(10, u' ') + u"Total Patients:  "_s
                                         + QString::number(row.serial());
                              },
                              124,
                              Form::Text)}),
                          ruleLine()};
    return definition;
}

DefinitionOf indoorRegisterOfEdition()
{
    return [](const RunContext &context) {
        if (core::edition(context.request.edition).reportHeadings.unitReportLayouts)
            return indoorRegisterByUnit();
        return indoorRegister();
    };
}

// An amount rounded to the whole number, the sum keeping its fractions.
Column whole(const Column &column)
{
    return copyWith(column, &Column::form, Form::Whole);
}

// Report 207: the bills of the period of the current year by number, each line split into
// registration, bed, OT and other charges, under centred date lines; day and report totals
// when any of their sums is above 0.
ReportDefinition indoorBillDetail()
{
    const QStringList kinds{u"Registration"_s, u"Bed"_s, u"Theatre"_s, u"Other"_s};
    ReportDefinition definition;
    definition.feeder = periodFeeder(indoorBillDetailQuery);
    const auto emphasis = [](const QString &code) {
        return computed(
                   [code](const RunView &row) {
                       return core::PrnCtrl(code, row.writer().toPrinter());
                   },
                   0,
                   Form::Left)
            .noBar();
    };
    const auto sums = [kinds](int level) {
        QList<Column> columns;
        for (const QString &kind : kinds)
            columns << whole(sum(kind, 12, level));
        return columns << whole(sum(u"BillTotal"_s, 12, level));
    };
    const auto anyAbove = [kinds](int level) {
        return [kinds, level](const RunView &row) {
            for (const QString &kind : kinds) {
                if (row.sum(kind, level).isPositive())
                    return true;
            }
            return false;
        };
    };
    const auto total = [sums](const QString &text, int level) {
        return line(QList<Column>{blank(0), blank(4), blank(8), label(text, 40)} + sums(level));
    };
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    days.opening = {centredLine(u"DateText"_s)};
    days.closing = {ruleLine().onlyWhen(anyAbove(0)),
                    total(u"Day Total"_s, 0).onlyWhen(anyAbove(0)),
                    ruleLine().onlyWhen(anyAbove(0))};
    definition.groups = {days};
    QList<Column> bill{
        emphasis(u"EO"_s), blank(0), serial(4), field(u"BillNo"_s, 8), field(u"Patient"_s, 40)};
    for (const QString &kind : kinds)
        bill << field(kind, 12, Form::Whole);
    bill << field(u"BillTotal"_s, 12, Form::Whole) << emphasis(u"EOF"_s);
    definition.row = {line(bill)};
    definition.closing = {ruleLine().onlyWhen(anyAbove(-1)),
                          total(u"Total"_s, -1).onlyWhen(anyAbove(-1)),
                          ruleLine().onlyWhen(anyAbove(-1))};
    return definition;
}

// clang-format off
ReportFamily records()
{
    return {
        record(dialogReport(150, u"Indoor"_s, u"Day Wise Indoor Register"_s, dailyDialog, u"rireg.txt"_s), indoorRegisterHeader())
            .playing(periodTexts, indoorRegisterOfEdition()).failingAs(u"ReportIndoorRegister"_s),
        record(dialogReport(207, u"Day Wise Bill detail - Indoor"_s, u"Day Wise Bill - In Door (Detail)"_s, dailyDialog, u"ribds.txt"_s), indoorBillDetailHeader())
            .playing(noTexts, fixed(indoorBillDetail())).failingAs(u"PrintIndoorBillDetailRedidTolgarth"_s),
    };
}
// clang-format on

} // namespace indoor

ReportFamily indoorReports()
{
    return indoor::records();
}

} // namespace reports::collections
