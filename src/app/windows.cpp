#include "windows.h"

#include "frmContactUs.h"
#include "frmSplash.h"

#include <core/frmPassword.h>
#include <core/frmUser.h>
#include <core/frmUserRights.h>

#include <QHash>

#include <functional>

using namespace Qt::StringLiterals;

namespace app {

namespace {

using Factory = std::function<QWidget *()>;

template<typename Form>
Factory make()
{
    return [] { return new Form; };
}

const QHash<QString, Factory> &factories()
{
    static const QHash<QString, Factory> windows{
        {u"frmUser"_s, make<core::frmUser>()},
        {u"frmUserRights"_s, make<core::frmUserRights>()},
        {u"frmPassword"_s, make<core::frmPassword>()},
        {u"frmContactUs"_s, make<frmContactUs>()},
        {u"frmSplash"_s, make<frmSplash>()},
    };
    return windows;
}

} // namespace

QWidget *createWindow(const QString &formName)
{
    const auto found = factories().constFind(formName);
    return found == factories().cend() ? nullptr : (*found)();
}

bool knowsWindow(const QString &formName)
{
    return factories().contains(formName);
}

} // namespace app
