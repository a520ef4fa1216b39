#pragma once

#include <QString>

// What an edition changes in the register windows' layouts (a column of the edition table).
// Editions without a difference keep the defaults.
namespace core {

struct RegisterLayouts
{
    // The layout of the outdoor, lab and lab outdoor registers.
    enum class Outdoor {
        Landscape,      // the wide register with disease and address
        Narrow,         // eight columns with the nature of the service, no Hindi font
        Investigations, // portrait, the investigations of each visit and their summary
    };
    Outdoor outdoor = Outdoor::Landscape;

    bool dailyAndYearlyHeadings = false; // "Daily No" and "Yearly No." for the serial numbers
    // The registration number and category in the disease column, the room and category in the
    // indoor register's discharge and diagnosis columns, and the period in the registers'
    // titles.
    bool registrationColumns = false;
    // The outdoor register's title with the period (empty: the title without it).
    QString outdoorTitleWithPeriod;
    // The company line of the narrow lab register (empty: the hospital's name).
    QString labCompanyLine;

    // What the register feeders write. The narrow layout's editions write the nature of the
    // service in place of the disease; the investigations layout's write each visit's
    // investigations and their summary, with each bill's discount taken off.
    // The outdoor and indoor registers select by date and time (the dialog's time pickers).
    bool selectsByTime = false;
    // The registers' period heading carries the dates alone.
    bool periodWithoutTimes = false;
};

} // namespace core
