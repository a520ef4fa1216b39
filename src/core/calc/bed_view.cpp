/*
 * Links the bed map windows to the database: it loads the beds, colours their buttons, words the
 * warning for beds that have no button and builds the hover text. bedInSlot reads the slots that
 * getRoomCodesInArray leaves in the session globals, so the loading has to come first. A repaint
 * goes from FillEmptyFullPictureOnRoom to paintBedButtons, which tries each button before it
 * passes those refused to bedsWithoutButtonText.
 */
#include "bed_view.h"

#include "account_store.h"
#include "bed_map_store.h"

#include <core/registry/bed_layouts.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>

#include <algorithm>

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
    // Both numbers count from 1 and the lists from 0, so slot 2, button 3 reads loaded[1][2]. The
    // button is checked against the length of its own slot, as slots may differ in length.
    if (slot < 1 || slot > loaded.size() || button < 1 || button > loaded[slot - 1].size())
        return {};
    return loaded[slot - 1][button - 1];
}

QString getMainRoomWardCode(const QSqlDatabase &db, const QString &bedCode)
{
    QString ward;
    ui::guard(u"getMainRoomWardCode"_s, [&] {
        // gblnBedFull changes only when the bed is found; after a blank or unknown code it keeps
        // its earlier value and the ward comes back empty.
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
    ui::guard(u"FillEmptyFullPictureOnRoom"_s, [&] {
        paintBedButtons(edition, bedButtons(edition, loadBedMap(db)), painter, told);
    });
}

void paintBedButtons(int edition,
                     const QList<BedButton> &buttons,
                     BedPainter &painter,
                     QStringList *told)
{
    QStringList missing;
    QList<BedButton> beds;
    for (const auto &button : buttons) {
        if (!painter.setBedColour(button.array, button.index, bedColour(button.full))) {
            missing.append(u"%1(%2)"_s.arg(button.array).arg(button.index));
            beds.append(button);
        }
    }
    // Compared before the list is overwritten. The overwrite also happens when nothing is missing,
    // so a bed that loses its button again after a complete repaint is told again. The order
    // counts too: the same beds in another order are a new list.
    const bool toldBefore = told && *told == missing;
    if (told)
        *told = missing;
    if (!missing.isEmpty() && !toldBefore)
        ui::messages().warning(
            bedsWithoutButtonText(beds, bedMapLayout(core::edition(edition).bedMapWindow)));
}

namespace {

QString bedMessage(const char *text)
{
    return QCoreApplication::translate("core", text);
}

// "A", "A and B", "A, B and C".
QString joinedWithAnd(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(u", "_s) + bedMessage(" and ") + items.constLast();
}

// The bed numbers the map has a place for, runs of three or more told as ranges.
QString bedNumberPlaces(QList<int> numbers)
{
    // The run search below needs sorted numbers without duplicates: a repeated number is not one
    // higher than its neighbour and would cut a run in two.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList runs;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype last = i;
        while (last + 1 < numbers.size() && numbers.at(last + 1) == numbers.at(last) + 1)
            ++last;
        // A run of two stays as single numbers. For example 1, 2, 3, 5, 6 gives the runs "1 to 3",
        // "5" and "6", joined as "1 to 3, 5 and 6".
        if (last - i >= 2) {
            runs << bedMessage("%1 to %2").arg(numbers.at(i)).arg(numbers.at(last));
        } else {
            for (qsizetype n = i; n <= last; ++n)
                runs << QString::number(numbers.at(n));
        }
        i = last + 1;
    }
    // The singular depends on the count of numbers, not of runs: 1 to 3 is one run but still takes
    // the plural.
    return (numbers.size() == 1 ? bedMessage("a place for bed number %1 only")
                                : bedMessage("places for bed numbers %1 only"))
        .arg(joinedWithAnd(runs));
}

// The beds of one button array, their ward and the place the map has for that ward.
QString bedsOfWard(const QList<BedButton> &beds, const BedMapLayout *layout)
{
    QStringList names;
    for (const auto &bed : beds)
        names << bed.bedName;
    QStringList captions;
    QList<int> numbers;
    // Without a layout, or when no frame has a button of this array, captions stays empty and the
    // clause ends after the ward. The first bed speaks for the whole list, so the list must not be
    // empty and its beds must share one array.
    if (layout) {
        for (const auto &frame : layout->frames) {
            for (const auto &button : frame.buttons) {
                if (button.array != beds.constFirst().array)
                    continue;
                numbers << button.index;
                if (!captions.contains(frame.caption))
                    captions << frame.caption;
            }
        }
    }
    const QString ward = beds.constFirst().wardName;
    QString clause = joinedWithAnd(names);
    if (!ward.isEmpty())
        clause += bedMessage(" of the ward %1").arg(ward);
    if (captions.isEmpty())
        return clause;
    return clause
           + (ward.isEmpty() ? bedMessage(", whose ward the map shows as %1 with %2")
                             : bedMessage(", which the map shows as %1 with %2"))
                 .arg(joinedWithAnd(captions), bedNumberPlaces(numbers));
}

} // namespace

QString bedsWithoutButtonText(const QList<BedButton> &beds, const BedMapLayout *layout)
{
    QStringList arrays;
    for (const auto &bed : beds) {
        if (!arrays.contains(bed.array))
            arrays << bed.array;
    }
    QStringList clauses;
    // One clause for each button array, in the order the arrays first turn up. Each group holds at
    // least one bed, which bedsOfWard relies on.
    for (const QString &array : std::as_const(arrays)) {
        QList<BedButton> ofArray;
        for (const auto &bed : beds) {
            if (bed.array == array)
                ofArray << bed;
        }
        clauses << bedsOfWard(ofArray, layout);
    }
    const bool one = beds.size() == 1;
    return (one ? bedMessage(
                "The bed map has no place for this bed, so it does not show it: %1. It can "
                "still be chosen on the admission form.")
                : bedMessage(
                    "The bed map has no place for these beds, so it does not show them: %1. They "
                    "can still be chosen on the admission form."))
        .arg(clauses.join(u"; "_s));
}

QString showRoomPatientDetail(const QSqlDatabase &db, const QString &bedCode)
{
    QString text;
    ui::guard(u"showRoomPatientDetail"_s, [&] {
        // A free bed returns from the lambda only; the function then gives the text still empty,
        // without reading the doctor or the account.
        const auto stay = stayInBed(db, bedCode);
        if (!stay)
            return;
        text = bedHoverText(
            *stay, doctorName(db, stay->refCode), getPatientBillAmount(db, stay->code));
    });
    return text;
}

} // namespace core
