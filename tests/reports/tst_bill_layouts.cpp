#include <core/session/globals.h>
#include <platform/print/printer.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/layouts/frmRptBill.h>
#include <reports/layouts/frmRptReceipt.h>
#include <reports/layouts/frmRptReceiptFinalBill.h>
#include <reports/layouts/frmRptcrptList.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>

#include <QDir>
#include <QFontMetricsF>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;
using support::printedTexts;

namespace {

// The editions whose rows differ in these layouts, and one that has no difference.
const QList<int> editions{1, 5, 8, 12, 15, 101, 3};

void setHospital(const QString &name = u"City Hospital"_s)
{
    auto &g = core::globals();
    g.gstrCName = name;
    g.gstrAddress1 = u"12 Station Road"_s;
    g.gstrAddress2 = u"Civil Lines"_s;
    g.gstrAddress3 = u"Nagpur 440001"_s;
    g.gstrPhone1 = u"0712 255 1234"_s;
    g.gstrPhone2 = u"0712 255 9876"_s;
    g.gstrUserName = u"ANITA"_s;
}

void writeLines(const QSqlDatabase &db, const QList<ScratchLine> &lines)
{
    emptyScratch(db, ScratchTable::Fields);
    appendScratch(db, ScratchTable::Fields, lines);
}

reports::FinalBillMembers finalBillMembers(int type)
{
    reports::FinalBillMembers m;
    m.intReportType = type;
    m.strDate = u"01/06/2026"_s;
    m.strTime = u"05/06/2026"_s;
    m.strSlNo = u"IPD/112"_s;
    m.strRef = u"B-4 General Ward"_s;
    m.strName = u"Mr. Ravi Kumar"_s;
    m.strAge = u"34 Years"_s;
    m.strSex = u"Male"_s;
    m.strUHID = u"IPD/112"_s;
    m.strReference = u"Dr. A. Mehta"_s;
    m.strOPDNo = u"4411"_s;
    m.strBedNo = u"B-4"_s;
    m.strBillNo = u"87"_s;
    m.strBillDate = u"02/06/2026"_s;
    m.strDiscount = u"250"_s;
    m.strRefund = u"100"_s;
    m.strReceipt = u"5000"_s;
    m.strBillAmount = u"6420.5"_s;
    return m;
}

reports::ListMembers listMembers(int type, const QString &heading, const QString &subHeading)
{
    reports::ListMembers m;
    m.intReportType = type;
    m.strHeading = heading;
    m.strSubHeading = subHeading;
    m.strDate = u"15/06/2026"_s;
    m.strTime = u"10:30"_s;
    return m;
}

using WindowMaker = std::function<std::unique_ptr<reports::ReportWindow>()>;

template<typename Window, typename Members>
WindowMaker maker(const Members &members)
{
    return [members] { return std::make_unique<Window>(members); };
}

// The window built over the rows crptFields holds; none when the build failed.
std::unique_ptr<reports::ReportWindow> built(const WindowMaker &make)
{
    auto window = make();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!window->build())
        return {};
    return window;
}

// The placed objects of the first page with the name, top to bottom.
QList<Placed> placedOnFirstPage(Report &report, const QString &name)
{
    QList<Placed> found;
    const Page first = report.page(0);
    for (const Placed &placed : first.objects) {
        if (placed.source->name == name)
            found << placed;
    }
    return found;
}

// Three discharge days, 22, 21 and 20 stays: more than one page holds.
QList<ScratchLine> finalBillListLines()
{
    const QStringList days{u"02/06/2026"_s, u"03/06/2026"_s, u"04/06/2026"_s};
    QList<ScratchLine> lines;
    int number = 0;
    for (qsizetype day = 0; day < days.size(); ++day) {
        for (int stay = 0; stay < 22 - day; ++stay) {
            ++number;
            const int bill = 1000 + 10 * number;
            const int receipts = 900;
            const int discount = number % 4 == 0 ? 50 : 0;
            const int refund = number % 5 == 0 ? 20 : 0;
            lines << ScratchLine{{QString::number(number),
                                  QString::number(100 + number),
                                  u"Patient %1"_s.arg(number),
                                  u"28/05/2026"_s,
                                  days.at(day),
                                  QString::number(bill),
                                  QString::number(receipts),
                                  QString::number(discount),
                                  QString::number(refund)},
                                 double(bill - discount),
                                 double(receipts - refund)};
        }
    }
    return lines;
}

// Eleven lines whose amounts are 999999.99 but the last, 0.09, so that they add up to
// 9999999.99: the stays of the last day of a year on a final-bill list (a serial of four
// digits, an IPD number of five, a name with a long word), else the items of a bill.
QList<ScratchLine> widestLines(bool finalBillList)
{
    const QString amount = u"999999.99"_s;
    const QString date = u"31/03/2026"_s;
    QList<ScratchLine> lines;
    for (int i = 0; i < 11; ++i) {
        const double value = i < 10 ? 999999.99 : 0.09;
        const QStringList texts =
            finalBillList
                ? QStringList{u"9999"_s, u"99999"_s, u"Mrs. Lakshmi Venkataramanan"_s, date, date}
                      + QStringList(4, amount)
                : QStringList{u"99"_s, u"Operation Theatre Charges"_s, u"99"_s};
        lines << ScratchLine{texts, value, value};
    }
    return lines;
}

reports::ReceiptMembers widestReceiptMembers(int type)
{
    reports::ReceiptMembers m;
    m.intReportType = type;
    m.strDate = u"31/03/2026"_s;
    m.strTime = u"31/03/2026"_s;
    m.strSlNo = u"123456"_s;
    m.strRef = u"Dr. A. Mehta"_s;
    m.strName = u"Mr. Ravi Kumar"_s;
    m.strAge = u"100 Years"_s;
    m.strPatientAddress = u"14 Temple Street"_s;
    m.strPatientAdd2 = u"Sitabuldi"_s;
    m.strPatientAdd3 = u"Nagpur"_s;
    m.strUHID = u"123456"_s;
    return m;
}

// The final bill of a stay of a lakh of rupees and more: its amount lines up to 9999999.99.
reports::FinalBillMembers widestFinalBillMembers(int type)
{
    reports::FinalBillMembers m = finalBillMembers(type);
    m.strDate = m.strTime = m.strBillDate = u"31/03/2026"_s;
    m.strSlNo = m.strUHID = u"99999"_s;
    m.strAge = u"100 Years"_s;
    m.strSex = u"Female"_s;
    m.strOPDNo = m.strBillNo = u"123456"_s;
    m.strDiscount = m.strRefund = u"999999.99"_s;
    m.strReceipt = m.strBillAmount = u"9999999.99"_s;
    return m;
}

// Every object of the report and of its subreports, by name.
QStringList objectNames(Report &report)
{
    QStringList names;
    for (const auto &section : report.definition().sections) {
        for (const auto &object : section.objects) {
            names << object.name;
            if (object.kind == ObjectKind::Subreport)
                names << objectNames(report.subreport(object.name));
        }
    }
    return names;
}

// The texts a page draws over one another, each pair once ("txtBillAmountLabel \"Bill
// Amount\" on txtBillAmount \"9000000.00\""): a line of text takes the width the screen and
// the PDF measure, where its alignment puts it in its box; a wrapping text its whole box.
QStringList overlappingTexts(Report &report)
{
    QStringList found;
    for (const Page &page : report.pages()) {
        QList<std::pair<QRectF, const Placed *>> drawn;
        for (const Placed &placed : page.objects) {
            const ObjectKind kind = placed.source->kind;
            if ((kind != ObjectKind::Text && kind != ObjectKind::Field
                 && kind != ObjectKind::Summary)
                || placed.text.trimmed().isEmpty())
                continue;
            QRectF box(placed.rect);
            if (!placed.wrap) {
                const qreal width =
                    QFontMetricsF(qtFont(placed.source->font)).horizontalAdvance(placed.text);
                const Align align = placed.source->align;
                const qreal left = align == Align::Right    ? box.right() - width
                                   : align == Align::Center ? box.center().x() - width / 2
                                                            : box.left();
                box = QRectF(left, box.top(), width, box.height());
            }
            for (const auto &[other, earlier] : std::as_const(drawn)) {
                if (!box.intersects(other))
                    continue;
                found << u"%1 \"%2\" on %3 \"%4\""_s.arg(
                    earlier->source->name, earlier->text, placed.source->name, placed.text);
            }
            drawn.append({box, &placed});
        }
    }
    found.removeDuplicates();
    return found;
}

// With HOSPITAL_SCREENSHOTS set to a folder, keeps the report's pages there as pictures.
bool keepPictures(Report &report, const QString &name)
{
    const QString folder = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    for (int page = 0; !folder.isEmpty() && page < report.pageCount(); ++page) {
        const QString file = u"%1-%2.png"_s.arg(name).arg(page + 1);
        if (!renderPage(report, page, 120).save(QDir(folder).filePath(file)))
            return false;
    }
    return true;
}

} // namespace

class tst_bill_layouts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void layoutsTouchTheirObjects_data();
    void layoutsTouchTheirObjects();
    void finalBillAmounts_data();
    void finalBillAmounts();
    void netFinalBillKeepsItsRules();
    void halfSheetBillPrintsOnePage();
    void halfSheetBillShowsTheUhid_data();
    void halfSheetBillShowsTheUhid();
    void finalBillListTotalsDaysPagesAndAll();
    void registerWrapsLongInvestigations();
    void registerPrintsFixedTextsWhole();
    void documentsPrintAmountsAndLabelsWhole_data();
    void documentsPrintAmountsAndLabelsWhole();
    void finalBillListsKeepTheirColumnsWithinThePage_data();
    void finalBillListsKeepTheirColumnsWithinThePage();
};

void tst_bill_layouts::init()
{
    setTemplateFolder({});
}

// The final-bill and list windows in the editions that differ, as the objects their layouts
// set: reviewed once against the layouts' tables.
void tst_bill_layouts::layoutsTouchTheirObjects_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("hospital");
    QTest::addColumn<QString>("hindiFont");
    QTest::addColumn<QString>("golden");

    const QString hospital = u"City Hospital"_s;
    const QString range = u"01/06/2026 To 15/06/2026"_s;
    using reports::frmRptcrptList;
    using reports::frmRptReceiptFinalBill;
    QTest::newRow("final bill 52") << maker<frmRptReceiptFinalBill>(finalBillMembers(52))
                                   << hospital << QString() << u"final_bill_52.txt"_s;
    QTest::newRow("final bill 159") << maker<frmRptReceiptFinalBill>(finalBillMembers(159))
                                    << hospital << QString() << u"final_bill_159.txt"_s;
    QTest::newRow("final bill, unknown type")
        << maker<frmRptReceiptFinalBill>(finalBillMembers(31)) << hospital << QString()
        << u"final_bill_unknown.txt"_s;
    for (const int type : {2, 31, 32, 52, 152, 159}) {
        QTest::addRow("list %d", type) << maker<frmRptcrptList>(listMembers(type, range, {}))
                                       << hospital << QString() << u"list_%1.txt"_s.arg(type);
    }
    QTest::newRow("list 151") << maker<frmRptcrptList>(listMembers(151, range, u"  "_s)) << hospital
                              << QString() << u"list_151.txt"_s;
    QTest::newRow("list 151, imaging centre, client, Hindi font")
        << maker<frmRptcrptList>(listMembers(151, range, u"Sunrise Clinic"_s))
        << u"City imaging Centre"_s << u" Mangal "_s << u"list_151_imaging.txt"_s;
    QTest::newRow("list, unknown type") << maker<frmRptcrptList>(listMembers(0, range, {}))
                                        << hospital << QString() << u"list_unknown.txt"_s;
}

void tst_bill_layouts::layoutsTouchTheirObjects()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, hospital);
    QFETCH(QString, hindiFont);
    QFETCH(QString, golden);
    support::Fixture fixture;
    QString dumps;
    for (const int edition : editions) {
        fixture.setEdition(edition);
        setHospital(hospital);
        core::globals().gstrHindiFontName = hindiFont;
        const auto window = built(make);
        QVERIFY(window);
        Report &report = window->report();
        QCOMPARE(window->windowTitle(), report.object(u"txtReportHeading"_s).text());
        dumps += u"edition %1 bound %2\n"_s.arg(edition).arg(report.isBound(1))
                 + support::touchedDump(report);
    }
    QVERIFY(support::matchesGolden(u"layouts/"_s + golden, dumps.toUtf8()));
}

void tst_bill_layouts::finalBillAmounts_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("amounts"); // bill, discount, refund, receipts
    QTest::addColumn<QStringList>("printed"); // bill amount, discount, receipts, in words

    // Edition 101 prints the bill less the discount.
    QTest::newRow("net above 0") << 101 << QStringList{u"1500"_s, u"200"_s, u"0"_s, u"1000"_s}
                                 << QStringList{u"1300.00"_s,
                                                u"200.00"_s,
                                                u"1000.00"_s,
                                                u"One Thousand Three Hundred  Only"_s};
    QTest::newRow("net 0") << 101 << QStringList{u"500"_s, u"500.00"_s, u""_s, u"500"_s}
                           << QStringList{u"0.00"_s, u"500.00"_s, u"500.00"_s, u"Zero Only"_s};
    QTest::newRow("net below 0") << 101 << QStringList{u"300"_s, u"450"_s, u"0"_s, u"0"_s}
                                 << QStringList{
                                        u"-150.00"_s, u"450.00"_s, u"0.00"_s, u"Zero Only"_s};
    QTest::newRow("net with paise")
        << 101 << QStringList{u"1234.75"_s, u"0"_s, u"0"_s, u"0"_s}
        << QStringList{
               u"1234.75"_s, u"0.00"_s, u"0.00"_s, u"One Thousand Two Hundred Thirty Four  Only"_s};
    QTest::newRow("a discount holding no number")
        << 101 << QStringList{u"800"_s, u"nil"_s, u"0"_s, u"0"_s}
        << QStringList{u"800.00"_s, u"nil"_s, u"0.00"_s, u"Eight Hundred  Only"_s};
    // Elsewhere the bill as it stands and the balance: bill and refunds less receipts.
    QTest::newRow("balance above 0")
        << 3 << QStringList{u"2000"_s, u"300"_s, u"100"_s, u"1500"_s}
        << QStringList{u"2000.00"_s, u"300.00"_s, u"1500.00"_s, u"Six Hundred  Only"_s};
    QTest::newRow("balance 0, receipts cover the bill and refunds")
        << 1 << QStringList{u"2000"_s, u"300"_s, u"100"_s, u"2100"_s}
        << QStringList{u"2000.00"_s, u"300.00"_s, u"2100.00"_s, u"Zero Only"_s};
    QTest::newRow("a bill holding no number")
        << 3 << QStringList{u"see bill"_s, u"0"_s, u"0"_s, u"100"_s}
        << QStringList{u"see bill"_s, u"0.00"_s, u"100.00"_s, u"Zero Only"_s};
}

void tst_bill_layouts::finalBillAmounts()
{
    QFETCH(int, edition);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, printed);
    support::Fixture fixture;
    fixture.setEdition(edition);
    setHospital();
    core::globals().gstrPhone1 = u"  "_s;
    reports::FinalBillMembers members = finalBillMembers(52);
    members.strBillAmount = amounts.at(0);
    members.strDiscount = amounts.at(1);
    members.strRefund = amounts.at(2);
    members.strReceipt = amounts.at(3);
    const auto window = built(maker<reports::frmRptReceiptFinalBill>(members));
    QVERIFY(window);
    Report &report = window->report();
    const auto printedText = [&report](const QString &name) {
        return support::printedText(report, name);
    };
    QCOMPARE(printedText(u"txtBillAmount"_s), printed.at(0));
    QCOMPARE(printedText(u"txtDiscount"_s), printed.at(1));
    QCOMPARE(printedText(u"txtReceipt"_s), printed.at(2));
    QCOMPARE(printedText(u"txtAmountInWords"_s), printed.at(3));
    QCOMPARE(printedText(u"txtCompanyAddress2"_s), u"Nagpur 440001"_s); // no phone: no comma
    QCOMPARE(printedText(u"txtPrintDate"_s), u"15/06/2026"_s);
    QVERIFY(keepPictures(report, u"final-bill-edition-%1"_s.arg(edition)));
}

// Edition 101's final bill: from 100, SNo 600 and its gap of 140, the particulars 5350 wide from
// 840, the amount 1200 wide from 840 + 5350 + 140 = 6330, its rule at 6330 + 1200 + 70 = 7600,
// where the four rules end as before; the amount lines in the amount column, their captions
// ending at 4200 + 2050 = 6250, before it.
void tst_bill_layouts::netFinalBillKeepsItsRules()
{
    support::Fixture fixture;
    fixture.setEdition(101);
    setHospital();
    writeLines(fixture.db(), widestLines(false));
    const auto window = built(maker<reports::frmRptReceiptFinalBill>(widestFinalBillMembers(52)));
    QVERIFY(window);
    Report &report = window->report();
    QCOMPARE(report.object(u"fldCol2"_s).width(), 5350);
    for (const QString &name : {u"fldCol11"_s, u"fldColTotal11"_s, u"txtBillAmount"_s}) {
        QCOMPARE(report.object(name).left(), 6330);
        QCOMPARE(report.object(name).width(), 1200);
    }
    QCOMPARE(report.object(u"linColRule11"_s).left(), 7600);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(report.object(u"linGridRule"_s + QString::number(i)).right(), 7600);
    const Object caption = report.object(u"txtBillAmountLabel"_s);
    QCOMPARE(caption.left() + caption.width(), 6250);
    QCOMPARE(support::printedText(report, u"fldColTotal11"_s), u"9999999.99"_s);
    QCOMPARE(support::printedText(report, u"txtBillAmount"_s), u"9000000.00"_s); // less 999999.99
}

// Both copies over the same lines on one sheet, printed without being shown.
void tst_bill_layouts::halfSheetBillPrintsOnePage()
{
    support::Fixture fixture;
    platform::print::RecordingPrinter recorder(fixture.folder());
    platform::print::setPrinter(&recorder);
    setHospital();
    writeLines(fixture.db(),
               {{{u"1"_s, u"Consultation Dr. A. Mehta"_s}, 300},
                {{u"2"_s, u"Registration Fee"_s}, 50},
                {{u"3"_s, u"Complete Blood Count"_s}, 250},
                {{u"4"_s, u"Dressing"_s}, 75.25}});
    reports::BillMembers members;
    members.strDate = u"15/06/2026"_s;
    members.strTime = u"10:30"_s;
    members.strSlNo = u"127"_s;
    members.strName = u"Mr. Ravi Kumar"_s;
    members.strAge = u"34 Y"_s;
    members.strSex = u"Male"_s;
    members.strAdd1 = u"14 Temple Street"_s;
    members.strAdd2 = u"Sitabuldi"_s;
    members.strAdd3 = u"Nagpur"_s;
    members.strUHID = u"HC-0042"_s;
    members.dblTotalBill = core::Money::fromDouble(675.25);
    auto window = std::make_unique<reports::frmRptBill>(members);
    QVERIFY(window->build());
    Report &report = window->report();
    QVERIFY(
        support::matchesGolden(u"pages/bill_half_sheet.txt"_s, support::pageDump(report).toUtf8()));
    QVERIFY(keepPictures(report, u"bill-half-sheet"_s));
    QCOMPARE(printedTexts(report, u"fldCol2"_s).size(), 8); // the four lines in each copy
    QVERIFY(reports::ReportWindow::printHidden(window.release()));
    QCOMPARE(recorder.pagedNames, QStringList{u"Outdoor Bill 127 2026-06-15"_s});
    QCOMPARE(support::pdfPageCount(QDir(fixture.folder()).filePath(u"pages1.pdf"_s)), 1);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_bill_layouts::halfSheetBillShowsTheUhid_data()
{
    QTest::addColumn<QString>("hospital");
    QTest::addColumn<bool>("shown");

    QTest::newRow("another hospital") << u"City Hospital"_s << false;
    QTest::newRow("the name in small letters") << u"gelvasta nursing home"_s << true;
    QTest::newRow("the name within") << u"NEW GELVASTA CLINIC"_s << true;
}

void tst_bill_layouts::halfSheetBillShowsTheUhid()
{
    QFETCH(QString, hospital);
    QFETCH(bool, shown);
    support::Fixture fixture;
    setHospital(hospital);
    reports::BillMembers members;
    members.strUHID = u"HC-0042"_s;
    members.dblTotalBill = core::Money::whole(150);
    const auto window = built(maker<reports::frmRptBill>(members));
    QVERIFY(window);
    Report &report = window->report();
    QCOMPARE(printedTexts(report, u"txtUHID"_s), shown ? QStringList{u"HC-0042"_s} : QStringList());
    QCOMPARE(printedTexts(report, u"txtTotal"_s), QStringList(2, u"150.00"_s));
    QCOMPARE(printedTexts(report, u"txtTotalInWords"_s),
             QStringList(2, u"Rupees One Hundred Fifty  Only."_s));
    QCOMPARE(printedTexts(report, u"txtUserName"_s), QStringList(2, u"ANITA"_s));
}

// Day totals after each day, page totals at the foot of each page, the grand total at the end,
// each equal to the sums worked from the lines.
void tst_bill_layouts::finalBillListTotalsDaysPagesAndAll()
{
    support::Fixture fixture;
    setHospital();
    const QList<ScratchLine> lines = finalBillListLines();
    writeLines(fixture.db(), lines);
    const auto window = built(maker<reports::frmRptcrptList>(
        listMembers(159, u"Final Bill List (02/06/2026 To 04/06/2026)"_s, {})));
    QVERIFY(window);
    Report &report = window->report();
    QCOMPARE(window->windowTitle(), u"Final Bill List (02/06/2026 To 04/06/2026)"_s);
    QCOMPARE(report.pageCount(), 2);
    QVERIFY(support::matchesGolden(u"pages/list_159_final_bills.txt"_s,
                                   support::pageDump(report).toUtf8()));
    QVERIFY(keepPictures(report, u"list-final-bills"_s));

    QMap<QString, double> days;
    double total = 0;
    for (const ScratchLine &line : lines) {
        days[line.texts.at(4)] += *line.col11;
        total += *line.col11;
    }
    QStringList dayTotals;
    for (const double sum : std::as_const(days))
        dayTotals << QString::number(sum, 'f', 2);
    QCOMPARE(printedTexts(report, u"fldGroupDay"_s), days.keys());
    QCOMPARE(printedTexts(report, u"fldGroupTotal11"_s), dayTotals);
    QCOMPARE(printedTexts(report, u"fldColTotal11"_s), QStringList{QString::number(total, 'f', 2)});
    // The page totals add up to the grand total, and the first page's to its own lines.
    const QStringList pageTotals = printedTexts(report, u"fldColSecondTotal11"_s);
    QCOMPARE(pageTotals.size(), 2);
    double firstPage = 0;
    const Page first = report.page(0);
    for (const Placed &placed : first.objects) {
        if (placed.source->name == u"fldCol11"_s)
            firstPage += placed.text.toDouble();
    }
    QCOMPARE(pageTotals.at(0), QString::number(firstPage, 'f', 2));
    QCOMPARE(pageTotals.at(0).toDouble() + pageTotals.at(1).toDouble(), total);
}

// With a Hindi font set, an investigation text longer than its column wraps within its row and
// pushes the next row down; the name takes the font, 16 twips taller.
void tst_bill_layouts::registerWrapsLongInvestigations()
{
    support::Fixture fixture;
    setHospital();
    core::globals().gstrHindiFontName = u"Mangal"_s;
    const QString investigations =
        u"Complete Blood Count , Lipid Profile , Liver Function Test , Kidney Function Test , "
        "Thyroid Profile , Blood Sugar Fasting"_s;
    writeLines(fixture.db(),
               {{{u"1"_s,
                  u"15/06/2026"_s,
                  u"501"_s,
                  u"Mrs. Sunita Rao"_s,
                  u"F"_s,
                  u"41 Y"_s,
                  u""_s,
                  u"Ward 4"_s,
                  investigations},
                 1850},
                {{u"2"_s,
                  u"15/06/2026"_s,
                  u"502"_s,
                  u"Mr. Ravi Kumar"_s,
                  u"M"_s,
                  u"34 Y"_s,
                  u""_s,
                  u"Sitabuldi"_s,
                  u"ECG"_s},
                 200}});
    const auto window =
        built(maker<reports::frmRptcrptList>(listMembers(151, u"15/06/2026 To 15/06/2026"_s, {})));
    QVERIFY(window);
    Report &report = window->report();
    const QList<Placed> tests = placedOnFirstPage(report, u"fldCol9"_s);
    const QList<Placed> numbers = placedOnFirstPage(report, u"fldCol1"_s);
    QCOMPARE(tests.size(), 2);
    QCOMPARE(tests.at(0).text, investigations);
    QVERIFY(tests.at(0).wrap);
    QCOMPARE(tests.at(0).rect.width(), 3645 - 120 - 50); // the room the age and number took
    QVERIFY(tests.at(0).rect.height() >= 2 * tests.at(1).rect.height());
    QVERIFY(numbers.at(1).rect.top() >= tests.at(0).rect.bottom());
    QVERIFY(keepPictures(report, u"list-investigation-register"_s));
    const QList<Placed> names = placedOnFirstPage(report, u"fldCol4"_s);
    QCOMPARE(names.at(0).source->font.size, 12.0);
    QCOMPARE(names.at(0).rect.height(), 236);
}

// Eleven visits of the last day of a year, the widest of each text of a fixed form the list
// writes (a day's serial of three digits, a yearly one of six, an age of three), their fees
// 999999.99 but the last, 0.09, so that they add up to 9999999.99: the headings, the fixed
// texts, the amounts and their totals print whole, as the screen and the PDF measure them.
void tst_bill_layouts::registerPrintsFixedTextsWhole()
{
    support::Fixture fixture;
    setHospital();
    QList<ScratchLine> lines;
    for (int i = 0; i < 11; ++i) {
        lines << ScratchLine{{u"999"_s, u"31/03/2026"_s, u"123456"_s, {}, u"F"_s, u"100 M"_s},
                             i < 10 ? 999999.99 : 0.09};
    }
    writeLines(fixture.db(), lines);
    const auto window =
        built(maker<reports::frmRptcrptList>(listMembers(151, u"31/03/2026 To 31/03/2026"_s, {})));
    QVERIFY(window);
    QStringList names{u"fldColTotal11"_s, u"fldColSecondTotal11"_s};
    for (int column = 1; column <= 12; ++column)
        names << u"txtColHead%1"_s.arg(column) << u"fldCol%1"_s.arg(column);
    QCOMPARE(support::cutTexts(window->report(), names).join(u"; "_s), QString());
    QCOMPARE(support::printedText(window->report(), u"fldColTotal11"_s), u"9999999.99"_s);
    // The number 800 wide from 1730, its rule at 1730 + 800 + 70 = 2600; the investigations
    // 50 narrower, from 5960 + 50 = 6010 to their rule at 6010 + 3475 + 70 = 9555 as before.
    Report &report = window->report();
    QCOMPARE(report.object(u"linColRule3"_s).left(), 2600);
    QCOMPARE(report.object(u"fldCol9"_s).left(), 6010);
    QCOMPARE(report.object(u"linColRule9"_s).left(), 9555);
}

void tst_bill_layouts::documentsPrintAmountsAndLabelsWhole_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("finalBillList");
    QTest::addColumn<QString>("hospital");

    using reports::frmRptBill;
    using reports::frmRptcrptList;
    using reports::frmRptReceipt;
    using reports::frmRptReceiptFinalBill;
    const QString hospital = u"City Hospital"_s;
    const auto list =
        maker<frmRptcrptList>(listMembers(159, u"Final Bill List (01/03/2026 - 31/03/2026)"_s, {}));
    const auto finalBill = maker<frmRptReceiptFinalBill>(widestFinalBillMembers(52));
    reports::BillMembers bill;
    bill.strDate = u"31/03/2026"_s;
    bill.strTime = u"10:45"_s;
    bill.strSlNo = u"123456"_s;
    bill.strName = u"Mr. Ravi Kumar"_s;
    bill.strAge = u"100 Y"_s;
    bill.strSex = u"Female"_s;
    bill.strUHID = u"HC-123456"_s;
    bill.dblTotalBill = core::Money::fromDouble(9999999.99);
    // clang-format off
    QTest::newRow("final-bill list") << list << 3 << true << hospital;
    QTest::newRow("final-bill list, receipt window") << maker<frmRptReceipt>(widestReceiptMembers(159)) << 3 << true << hospital;
    QTest::newRow("final-bill list, final-bill window") << maker<frmRptReceiptFinalBill>(widestFinalBillMembers(159)) << 3 << true << hospital;
    QTest::newRow("final bill, edition 101") << finalBill << 101 << false << hospital;
    QTest::newRow("final bill's balance") << finalBill << 3 << false << hospital;
    QTest::newRow("final bill's balance, edition 1") << finalBill << 1 << false << hospital;
    for (const int edition : editions) {
        for (const int type : {2, 33, 31, 32, 52}) {
            QTest::addRow("receipt window, type %d, edition %d", type, edition)
                << maker<frmRptReceipt>(widestReceiptMembers(type)) << edition << false << hospital;
        }
    }
    QTest::newRow("half-sheet bill") << maker<frmRptBill>(bill) << 3 << false << hospital;
    QTest::newRow("half-sheet bill with the UHID") << maker<frmRptBill>(bill) << 3 << false << u"Gelvasta Nursing Home"_s;
    // clang-format on
}

// The bills, receipts, final bills and final-bill lists of a stay or a period of a lakh of
// rupees and more, with the widest numbers and dates of a fixed form: every amount, total,
// heading, caption and value prints whole, as the screen and the PDF measure them, and none
// over another.
void tst_bill_layouts::documentsPrintAmountsAndLabelsWhole()
{
    QFETCH(WindowMaker, make);
    QFETCH(int, edition);
    QFETCH(bool, finalBillList);
    QFETCH(QString, hospital);
    support::Fixture fixture;
    fixture.setEdition(edition);
    setHospital(hospital);
    writeLines(fixture.db(), widestLines(finalBillList));
    const auto window = built(make);
    QVERIFY(window);
    Report &report = window->report();
    QCOMPARE(support::cutTexts(report, objectNames(report)).join(u"; "_s), QString());
    QCOMPARE(overlappingTexts(report).join(u"; "_s), QString());
    QString picture = QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-');
    QVERIFY(keepPictures(report, u"whole-"_s + picture.remove(u',').remove(u'\'')));
}

void tst_bill_layouts::finalBillListsKeepTheirColumnsWithinThePage_data()
{
    QTest::addColumn<WindowMaker>("make");

    QTest::newRow("list") << maker<reports::frmRptcrptList>(
        listMembers(159, u"Final Bill List (01/03/2026 - 31/03/2026)"_s, {}));
    QTest::newRow("receipt window") << maker<reports::frmRptReceipt>(widestReceiptMembers(159));
    QTest::newRow("final-bill window")
        << maker<reports::frmRptReceiptFinalBill>(widestFinalBillMembers(159));
}

// The three windows lay the list out alike, in the list's 8 points: from 100, each column 100
// after the one before and its rule 50 after it, SNo 450, IPD 550 (650), Name 1450 (1300),
// the dates 950 (2850, 3900), the four amounts 900 (4950, 5950, 6950, 7950), Final Bill 900
// (8950) and Rec. - Ref. 1100 (9950), the last rule at 9950 + 1100 + 50 = 11100, within the
// 11906 - 2 x 360 = 11186 of the page. The totals of Final Bill start 200 left of it, at 8750,
// 1100 wide, so that they end 100 before those of Rec. - Ref.; the name wraps.
void tst_bill_layouts::finalBillListsKeepTheirColumnsWithinThePage()
{
    QFETCH(WindowMaker, make);
    support::Fixture fixture;
    setHospital();
    writeLines(fixture.db(), widestLines(true));
    const auto window = built(make);
    QVERIFY(window);
    Report &report = window->report();
    const QList<std::pair<int, int>> columns{{100, 450},
                                             {650, 550},
                                             {1300, 1450},
                                             {2850, 950},
                                             {3900, 950},
                                             {4950, 900},
                                             {5950, 900},
                                             {6950, 900},
                                             {7950, 900},
                                             {7950, 900},
                                             {8950, 900},
                                             {9950, 1100}};
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString slot = QString::number(i + 1);
        const Object field = report.object(u"fldCol"_s + slot);
        QCOMPARE(std::pair(field.left(), field.width()), columns.at(i));
        QCOMPARE(field.fontSize(), 8.0);
        QCOMPARE(report.object(u"txtColHead"_s + slot).left(), columns.at(i).first);
        if (i != 9)
            QCOMPARE(report.object(u"linColRule"_s + slot).left(),
                     columns.at(i).first + columns.at(i).second + 50);
    }
    QCOMPARE(report.object(u"fldColTotal11"_s).left(), 8750);
    QCOMPARE(report.object(u"fldColTotal11"_s).width(), 1100);
    QCOMPARE(report.object(u"fldColTotal12"_s).left(), 9950);
    QCOMPARE(report.object(u"fldColTotal12"_s).width(), 1100);
    const int end = report.object(u"linColRule12"_s).left();
    QCOMPARE(end, 11100);
    QVERIFY(end <= report.pageSize().width() - 2 * 360);
    for (int i = 1; i <= 4; ++i) // the box closes at the last rule
        QCOMPARE(report.object(u"linGridRule"_s + QString::number(i)).right(), end);
    // The name on two lines, the next stay below them.
    const QList<Placed> names = placedOnFirstPage(report, u"fldCol3"_s);
    const QList<Placed> numbers = placedOnFirstPage(report, u"fldCol2"_s);
    QVERIFY(names.size() >= 2);
    QVERIFY(names.at(0).wrap);
    QVERIFY(names.at(0).rect.height() > numbers.at(0).rect.height());
    QVERIFY(numbers.at(1).rect.top() >= names.at(0).rect.bottom());
    QCOMPARE(support::printedText(report, u"fldColTotal11"_s), u"9999999.99"_s);
}

HOSPITAL_TEST(tst_bill_layouts)
#include "tst_bill_layouts.moc"
