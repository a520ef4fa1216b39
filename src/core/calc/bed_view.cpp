#include "bed_view.h"

#include "account_store.h"
#include "bed_map_store.h"

#include <core/session/globals.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

void getRoomCodesInArray(const QSqlDatabase &db, int edition)
{
    ui::guard(u"getRoomCodesInArray"_s,
              [&] { globals().garrRoomTypeBed = bedMapSlots(edition, loadBedMap(db)); });
}

QString bedInSlot(int slot, int button)
{
    const auto &loaded = globals().garrRoomTypeBed;
    if (slot < 1 || slot > loaded.size() || button < 1 || button > loaded[slot - 1].size())
        return {};
    return loaded[slot - 1][button - 1];
}

QString getMainRoomWardCode(const QSqlDatabase &db, const QString &bedCode)
{
    QString ward;
    ui::guard(u"getMainRoomWardCode"_s, [&] {
        if (const auto bed = bedWard(db, bedCode)) {
            globals().gblnBedFull = bed->full;
            ward = bed->ward;
        }
    });
    return ward;
}

void FillEmptyFullPictureOnRoom(const QSqlDatabase &db,
                                int edition,
                                BedPainter &painter,
                                QStringList *told)
{
    ui::guard(u"FillEmptyFullPictureOnRoom"_s,
              [&] { paintBedButtons(bedButtons(edition, loadBedMap(db)), painter, told); });
}

void paintBedButtons(const QList<BedButton> &buttons, BedPainter &painter, QStringList *told)
{
    QStringList missing;
    QStringList beds;
    for (const auto &button : buttons) {
        if (!painter.setBedColour(button.array, button.index, bedColour(button.full))) {
            missing.append(u"%1(%2)"_s.arg(button.array).arg(button.index));
            beds.append(u"%1 (%2)"_s.arg(button.bedCode, missing.constLast()));
        }
    }
    const bool toldBefore = told && *told == missing;
    if (told)
        *told = missing;
    if (!missing.isEmpty() && !toldBefore)
        ui::messages().warning(bedsWithoutButtonText(beds));
}

QString bedsWithoutButtonText(const QStringList &beds)
{
    return QCoreApplication::translate(
               "core", "The bed map has no button for these beds, so it does not show them: %1.")
        .arg(beds.join(u", "_s));
}

QString showRoomPatientDetail(const QSqlDatabase &db, const QString &bedCode)
{
    QString text;
    ui::guard(u"showRoomPatientDetail"_s, [&] {
        const auto stay = stayInBed(db, bedCode);
        if (!stay)
            return;
        text = bedHoverText(
            *stay, doctorName(db, stay->refCode), getPatientBillAmount(db, stay->code));
    });
    return text;
}

} // namespace core
