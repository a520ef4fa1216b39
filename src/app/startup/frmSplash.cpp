/*
 * Builds a frameless window around one centred label with the program's name in large bold type.
 */
#include "frmSplash.h"

#include <platform/ui/named.h>

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , Image1(ui::named(new QLabel(tr("Hospital Management System")), u"Image1"_s))
{
    setObjectName(u"frmSplash"_s);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(400, 240);
    QFont font = Image1->font();
    // Relative to the label's own font: 9 points become 18.
    font.setPointSizeF(font.pointSizeF() * 2);
    font.setBold(true);
    Image1->setFont(font);
    auto layout = new QVBoxLayout(this);
    // The layout makes the window the label's parent, which then deletes it.
    layout->addWidget(Image1);
}

} // namespace app
