#pragma once

#include "bed_map.h"

#include <QColor>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace core {

struct BedMapLayout;

// What a bed-map window offers the repaint: sets the background colour of element `index` of
// its button array `array`; false when the window has no such button.
class BedPainter
{
public:
    virtual ~BedPainter() = default;
    virtual bool setBedColour(const QString &array, int index, const QColor &colour) = 0;
};

// Fills the bed-map slots of the edition once at start-up (getRoomCodesInArray). A database
// failure is reported under the procedure's name; start-up carries on.
void getRoomCodesInArray(const QSqlDatabase &db, int edition);
// The bed in slot `slot` (from 1) for button `button` (from 1); empty when there is none.
QString bedInSlot(int slot, int button);

// The ward of a pressed bed; keeps its occupancy in gblnBedFull when the bed is found.
QString getMainRoomWardCode(const QSqlDatabase &db, const QString &bedCode);

// Colours every bed button of the edition's bed map by occupancy. A bed without a button does
// not stop the others from being painted; failures are reported under the procedure's name and
// the call always returns. The beds without a button are told in a plain warning (not as an
// error); with `told`, only when they differ from those told last time (a window repaints on
// every change of occupancy).
void FillEmptyFullPictureOnRoom(const QSqlDatabase &db,
                                int edition,
                                BedPainter &painter,
                                QStringList *told = nullptr);
// The same with the buttons already read (bedButtons): each coloured by its bed's occupancy.
void paintBedButtons(int edition,
                     const QList<BedButton> &buttons,
                     BedPainter &painter,
                     QStringList *told);

// The warning that names the beds the bed map has no button for, with their wards, where the
// layout shows those wards and the bed numbers it has places for; and that the beds can still be
// chosen on the admission form.
QString bedsWithoutButtonText(const QList<BedButton> &beds, const BedMapLayout *layout);

// The hover text of a bed: its patient, the referring doctor and the account; empty when the
// bed is free.
QString showRoomPatientDetail(const QSqlDatabase &db, const QString &bedCode);

} // namespace core
