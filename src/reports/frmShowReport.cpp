/*
 * Shows a report file as read-only text and sends that same text to a printer. loadFile fills the
 * text box, while the page width and document name set by the caller decide the orientation and
 * the name of the print, so they have to be set before Print is pressed. Print asks for a printer
 * first and then prints what the box holds; no second copy of the report is kept here.
 */
#include "frmShowReport.h"

#include <platform/print/fixed_pitch_view.h>
#include <platform/print/printer.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace ui = platform::ui;

// A page of 80 columns still prints upright and one of 81 is turned; the initial width of 0 also
// counts as portrait.
constexpr int widestPortraitPage = 80;

} // namespace

frmShowReport::frmShowReport(QWidget *parent)
    : QWidget(parent)
    , rtReport(ui::named(new platform::print::FixedPitchTextBox, u"rtReport"_s))
    , cmdPrint(ui::commandButton(tr("&Print"), u"cmdPrint"_s))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s))
{
    setObjectName(u"frmShowReport"_s);
    setWindowTitle(tr("Report"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(9.75);
    rtReport->setFont(font);
    rtReport->setReadOnly(true);
    rtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    rtReport->setMinimumSize(777, 417);
    cmdPrint->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdPrint->setMinimumHeight(48);
    cmdClose->setMinimumHeight(48);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rtReport, 1);
    layout->addLayout(ui::buttonRow({cmdPrint, cmdClose}));
    // Tab goes from the text to Close and only then to Print, the reverse of the order in which
    // the buttons are added.
    setTabOrder(rtReport, cmdClose);
    setTabOrder(cmdClose, cmdPrint);
    rtReport->setFocus();

    connect(cmdPrint, &QPushButton::clicked, this, &frmShowReport::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Esc presses Close, as a dialog's cancel button.
void frmShowReport::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A file that cannot be opened leaves the former text in place. Text mode turns CR LF line ends
// into single line feeds.
bool frmShowReport::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    rtReport->setPlainText(QString::fromUtf8(file.readAll()));
    return true;
}

QString frmShowReport::documentName() const
{
    return m_documentName.isEmpty() ? windowTitle() : m_documentName;
}

QString frmShowReport::text() const
{
    return rtReport->toPlainText();
}

// The whole text as shown; the print dialog's Cancel prints nothing.
void frmShowReport::cmdPrint_Click()
{
    auto &printer = platform::print::printer();
    const QString name = documentName();
    if (!printer.choosePrinter(this, name))
        return;
    ui::guard(u"cmdPrint_Click"_s, [&] {
        try {
            printer.printText(text(), name, m_pageWidth > widestPortraitPage);
        } catch (const platform::print::PrintError &error) {
            // Only the lack of a printer becomes a plain warning; another print error is thrown on
            // to the guard around this block.
            if (!error.noPrinter())
                throw;
            ui::messages().warning(error.description());
        }
    });
}

} // namespace reports
