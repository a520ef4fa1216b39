/*
 * Passes report windows to the installed host, or shows them maximized while there is none.
 */
#include "report_windows.h"

#include <QWidget>

namespace reports {

namespace {

std::function<void(QWidget *)> &host()
{
    static std::function<void(QWidget *)> installed;
    return installed;
}

} // namespace

void showReportWindow(QWidget *window)
{
    // Set before the choice, so it holds for both ways of showing.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (host())
        host()(window);
    else
        window->showMaximized();
}

void setReportWindowHost(const std::function<void(QWidget *)> &newHost)
{
    host() = newHost;
}

} // namespace reports
