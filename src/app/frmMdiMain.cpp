#include "frmMdiMain.h"

#include <platform/ui/named.h>

#include <QMdiArea>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace app {

frmMdiMain::frmMdiMain(QWidget *parent)
    : QMainWindow(parent)
    , m_mdi(platform::ui::named(new QMdiArea, u"mdiArea"_s))
{
    setObjectName(u"frmMdiMain"_s);
    setCentralWidget(m_mdi);
    statusBar();
    resize(1024, 700);
}

} // namespace app
