// Renders every window built so far, in each of its modes, into PNG files of a folder: the main
// window first, then each registered window as the walk of the window check opens it, on a small
// database of sample rows, in the installation's edition or the one given after the folder. Run
// through scripts/screenshots.

#include "fixture.h"
#include "small_screen.h"
#include "window_walk.h"

#include <app/frmMdiMain.h>
#include <app/menus/edition_switches.h>
#include <app/menus/windows.h>
#include <core/session/globals.h>
#include <kit/frmGoto.h>
#include <kit/pick/frmBillInvestigation.h>
#include <kit/pick/frmBillOther.h>
#include <kit/pick/frmBillProcedure.h>
#include <kit/pick/frmEquipmentQty.h>
#include <kit/pick/frmIndoorDrVisitInBill.h>
#include <kit/pick/frmOperationAssistantDoctor.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/viewer.h>
#include <platform/ui/fonts.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    support::useSmallestScreen();
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Hospital"_s);
    platform::ui::useProgramFonts();
    app::registerWindows();

    const QStringList arguments = QApplication::arguments();
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : u"screenshots"_s);
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(folder.path()));
        return 1;
    }

    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s; // as a login sets it
    support::addSampleRows(fixture.db());
    // The edition the windows are shown in: the second argument, else the installation's.
    const int edition = arguments.size() > 2 ? arguments.at(2).toInt() : 0;
    if (edition > 0)
        fixture.setEdition(edition);
    app::frmMdiMain main;
    for (const auto point : {app::SwitchPoint::CompanyInfo,
                             app::SwitchPoint::FirstGroup,
                             app::SwitchPoint::SecondGroup})
        main.applyEditionSwitches(point);
    main.setWindowTitle(u"Hospital"_s);
    if (!support::showOnTheSmallestScreen(main))
        return 1;

    int pictures = 0;
    const auto save = [&](QWidget *window, const QString &name) {
        // A report window shows its first page before it has counted the pages: the picture
        // waits for "Page 1 of N".
        const auto viewers = window->findChildren<platform::reportengine::ReportViewer *>();
        const bool counted = QTest::qWaitFor([&] {
            return std::ranges::all_of(viewers, [](const auto *viewer) {
                return !viewer->isVisible() || !viewer->report()
                       || viewer->report()->knownPageCount();
            });
        });
        if (!counted)
            std::fprintf(stderr, "%s: the pages were not counted in time\n", qPrintable(name));
        if (window->grab().save(folder.filePath(name + u".png"_s)))
            ++pictures;
        else
            std::fprintf(stderr, "cannot write %s.png\n", qPrintable(name));
    };
    save(&main, u"frmMdiMain"_s);
    const QStringList forms = support::builtForms();
    for (const auto &form : forms) {
        const bool opened = support::walkWindow(main, form, [&](const support::WalkStep &step) {
            save(step.frame, step.mode.isEmpty() ? form : form + u'-' + step.mode);
        });
        if (!opened)
            std::fprintf(stderr, "%s did not open\n", qPrintable(form));
    }
    // The kits' own dialogs, which the desks open as line editors and pickers.
    const QList<std::pair<QString, std::function<QDialog *(QWidget *)>>> dialogs{
        {u"frmGoto"_s, [](QWidget *parent) { return new kit::frmGoto(parent); }},
        {u"frmBillInvestigation"_s,
         [](QWidget *parent) { return new kit::frmBillInvestigation(parent); }},
        {u"frmBillProcedure"_s, [](QWidget *parent) { return new kit::frmBillProcedure(parent); }},
        {u"frmBillOther"_s, [](QWidget *parent) { return new kit::frmBillOther(parent); }},
        {u"frmBillDental"_s, [](QWidget *parent) { return new kit::frmBillDental(parent); }},
        {u"frmEquipmentQty"_s, [](QWidget *parent) { return new kit::frmEquipmentQty(parent); }},
        {u"frmIndoorDrVisitInBill"_s,
         [](QWidget *parent) { return new kit::frmIndoorDrVisitInBill(parent); }},
        {u"frmOperationAssistantDoctor"_s,
         [](QWidget *parent) { return new kit::frmOperationAssistantDoctor(parent); }},
    };
    for (const auto &[name, make] : dialogs) {
        const std::unique_ptr<QDialog> dialog(make(&main));
        dialog->show();
        if (QTest::qWaitForWindowExposed(dialog.get()))
            save(dialog.get(), name);
        else
            std::fprintf(stderr, "%s did not show\n", qPrintable(name));
        dialog->close();
    }
    std::printf("%d pictures in %s\n", pictures, qPrintable(QDir(folder).absolutePath()));
    return 0;
}
