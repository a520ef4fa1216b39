/*
 * Maps an edition number to its bed-map window, its fixed hospital name and a set of yes/no rules.
 * Each answer depends on the number alone, so the functions can be called in any order. A number
 * that no rule names gets no bed map, no fixed name and false, except from
 * commissionOnFullReceipt, which is true for all but 7.
 */
#include "editions.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace app {

QString bedMapWindow(int edition)
{
    static const QHash<int, QString> windows{
        {1, u"frmRoomFrontPage"_s},
        {2, u"frmRoomFrontPageZobrakZazuvu"_s},
        {3, u"frmRoomFrontPageCalvenorZadadi"_s},
        {4, u"frmRoomFrontPageWistrelHospitalAndResearchCenter"_s},
        {5, u"frmRoomFrontPageRedidTolgarth"_s},
        {6, u"frmRoomFrontPageYelmoraHospitalZazuvu"_s},
        {7, u"frmRoomFrontPageMirvolanZazuvu"_s},
        {8, u"frmRoomFrontPagePelquist"_s},
        {9, u"frmRoomFrontPageDravmontRedid"_s},
        {10, u"frmRoomFrontPageOstrevyNursingHome"_s},
        {11, u"frmRoomFrontPageUlvestraRedid"_s},
        {101, u"frmRoomFrontPageGeneral"_s},
    };
    // An edition missing from the table, such as 12, yields an empty string, which hasBedMap turns
    // into false.
    return windows.value(edition);
}

bool hasBedMap(int edition)
{
    return !bedMapWindow(edition).isEmpty();
}

bool remembersBedMapView(int edition)
{
    return edition == 1 || edition == 101;
}

bool asksUnitAndShift(int edition)
{
    return edition == 12;
}

bool commissionOnFullReceipt(int edition)
{
    return edition != 7;
}

bool switchesFileChargesOff(int edition)
{
    return edition >= 8 && edition <= 11;
}

bool admitsWithoutRegistration(int edition)
{
    // Editions 10 and 11 also fall within switchesFileChargesOff; 12 does not.
    return edition >= 10 && edition <= 12;
}

QString fixedHospitalName(int edition)
{
    return edition == 9 ? u"Dravmont Children Hospital"_s : QString();
}

bool consultingDetailIsOwnReport(int edition)
{
    return edition == 5;
}

bool outdoorRegisterByReportEngine(int edition)
{
    return edition == 15;
}

} // namespace app
