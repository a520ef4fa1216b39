#pragma once

#include <QString>

// What the edition of the installation (gintCoCode) changes in the start-up and the main
// window, named once. The menus' edition switches are tables of their own (edition_switches).
namespace app {

// The edition's bed-map window; empty for editions without a bed map.
QString bedMapWindow(int edition);
bool hasBedMap(int edition);
// Whether View > Beds remembers the bed map's visibility for the next start.
bool remembersBedMapView(int edition);
// Whether the start-up asks for the OPD unit and the shift after the login.
bool asksUnitAndShift(int edition);
// Whether the doctor's incentive is counted on the full receipt.
bool commissionOnFullReceipt(int edition);
// Whether the edition never charges the file charge, whatever the company record says.
bool switchesFileChargesOff(int edition);
// Whether a patient may be admitted without an outdoor registration number.
bool admitsWithoutRegistration(int edition);
// The hospital name that replaces the stored one for the whole run; empty for none.
QString fixedHospitalName(int edition);
// The detail of the consulting and registration collection is a report of its own.
bool consultingDetailIsOwnReport(int edition);
// Register > Outdoor shows the report-engine register instead of the text report.
bool outdoorRegisterByReportEngine(int edition);

} // namespace app
