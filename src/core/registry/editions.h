#pragma once

#include "catalogue_rules.h"
#include "document_layouts.h"
#include "outdoor_rules.h"
#include "register_layouts.h"
#include "report_layouts.h"
#include "report_page.h"

#include <core/calc/room_charges.h>

#include <QList>
#include <QString>
#include <QStringList>

// The editions of the program (the company record's Co_Code, gintCoCode), as one table with a
// row per edition: every difference between editions is a column of it. Code asks the row of
// the installation's edition (currentEdition()) instead of comparing edition numbers.
namespace core {

// A menu item that an edition shows, hides or re-captions at one point of the start-up.
struct MenuSwitch
{
    enum class Kind {
        Show,
        Hide,
        Caption,
        HideUnder, // every entry under the menu `item` but those in `except`
    };
    QString item;
    Kind kind = Kind::Show;
    QString caption;    // Kind::Caption
    QStringList except; // Kind::HideUnder

    friend bool operator==(const MenuSwitch &, const MenuSwitch &) = default;
};

// The edition's menu switches at the three points of the start-up where they apply.
struct EditionMenus
{
    QList<MenuSwitch> companyInfo; // after the company record has been read, before the login
    QList<MenuSwitch> firstGroup;  // once the main window shows after the login
    QList<MenuSwitch> secondGroup; // after the views of the last run have been reopened
};

// How the bed-map slots are filled.
enum class BedSlots {
    Wards,      // slot N is the N-th ward
    WardsThird, // as Wards, but the third ward's slot lists every bed room after room
    Rooms,      // slot N is the N-th room (the general bed map built from the room master)
};

// One button array of a fixed bed-map layout: the ward (RoomType code value) and room number
// (0 for every room of the ward) whose beds it shows.
struct BedLayoutEntry
{
    int ward = 0;
    int roomNo = 0;
    QString array;
};

// The fixed letter head of the printed discharge ticket and the line at its foot: the
// hospital's own lines, none of them taken from the company record.
struct TicketHead
{
    QString hospital;
    QString subtitle;      // under the name; empty for none
    int addressPoints = 8; // the size of the lines under the name
    QString timing;
    QString address;
    QStringList phones; // printed after "Ph.: ", separated by ", "
    QString email;
};

// What an edition changes in the view windows.
struct ViewRules
{
    // "OPD No." of the outdoor, lab and investigation lists shows the registration number.
    bool listsRegNo = false;
    // The day view's Indoor list holds the stays admitted that day and shows, of their account,
    // the receipts with the amount taken at admission; else the stays in hospital that day.
    bool indoorAdmittedOnDay = false;
    // What the day view's Prescription opens for a listed visit; empty: no Prescription.
    QString prescriptionForm;
    bool outdoorListOnly = false;      // the day view lists the outdoor visits alone
    bool clientPrintSubheading = true; // the printed client list names the client
};

struct Edition
{
    int number = 0;

    // The windows the edition uses in place of the generic ones.
    QString bedMapWindow; // empty: no bed map
    QString outdoorDesk = QStringLiteral("frmOutDoorAll");
    QString labDesk = QStringLiteral("frmOutDoorAll"); // in lab mode unless its own form
    QString admissionForm = QStringLiteral("frmIndoorPatient");
    // In Door brings an open direct-entry admission window forward instead of opening another.
    bool reusesOpenAdmission = false;
    QString clientForm = QStringLiteral("frmClient");

    // The outdoor desk.
    OutdoorRules outdoor;
    // The doctor's consultation desk.
    ConsultationDeskRules consultation;

    // Start-up and the company record.
    bool remembersBedMapView = false;    // View > Beds is remembered for the next start
    bool asksUnitAndShift = false;       // the OPD unit and the shift after the login
    bool commissionOnFullReceipt = true; // the doctor's incentive on the full receipt
    bool switchesFileChargesOff = false; // never the file charge, whatever CompInfo says
    bool admitsWithoutRegistration = false;
    QString fixedHospitalName; // replaces the stored name for the run; empty: none
    // The desk and the admission take a patient category: the company information window
    // offers the categories' master.
    bool takesPatientCategories = false;

    // Reports.
    bool consultingDetailIsOwnReport = false; // the consulting detail is a report of its own
    bool outdoorRegisterByReportEngine = false;
    bool showsLabCollection = false; // the day-collection panel's "Lab. :" row

    // The prescription pad.
    QString prescriptionPad = QStringLiteral("frmPrescription"); // opened by the waiting list
    bool takesQuestionnaire = false; // the quality-of-life questionnaire of a visit
    bool typesExamination = false;   // the examination is typed freely and stored as one text
    bool givesMedicine = false;      // "Give Medicine" shows, ticked: the medicines go to the stock
    bool typesMedicineTotal = false; // a medicine line's total quantity may be typed over

    // Patient search.
    bool enquiryFindsStaysOnly = false; // the Enquiry search lists stays alone, no visits
    // The search result lists the stays' wards, and a row opens by a double click alone.
    bool searchResultWards = false;
    bool searchResultHidesIpd = false; // the result's IPD number and date columns kept hidden

    // Masters.
    bool showsDoctorSpecialityMarks = false; // Anaesthetist and Gynaecologist marks
    bool showsProcedureFixedRate = false;
    bool entersMedicineOpeningQty = false; // the medicine master's Opening Qty

    // Stay charges.
    StayRules stayRules;

    // Admission and discharge.
    bool admissionNeedsRegNo = true;        // a new admission needs the outdoor registration no.
    bool lookUpAdmitsWithoutRegNo = false;  // an empty look-up starts a new admission
    bool admissionBedsVisibleOnly = false;  // the bed list leaves hidden beds out, by bed number
    bool writesIncentiveAtDischarge = true; // and asks to print the final bill
    int finalBillReport = 52;               // the final bill printed at discharge
    bool printsReceiptByDefault = false;    // "Print Receipt" and "Print Refund" default Yes
    TicketHead ticketHead{
        QStringLiteral("Durvian Hospital"),
        QStringLiteral("(A Unit of Durvian Medical Services Pvt. Ltd.)"),
        8,
        QStringLiteral("Out door timing Morning 9 AM to 2 PM, Evening 6 PM to 8 PM"),
        QStringLiteral("Civil Lines, Durvian 462 001"),
        {QStringLiteral("0755 255 0186"), QStringLiteral("0755 255 0187")},
        QStringLiteral("care@durvian.example")};

    // Indoor bill.
    // The bill takes room, OT, other and registration lines only (no procedure, operative
    // procedure, doctor's visit, investigation or equipment lines).
    bool indoorBillChargesOnly = false;
    bool indoorBillPrintsByDefault = false; // Yes is the default answer to printing a saved bill
    // Doctor's visits are typed one by one in the visit dialog (doctor, rate, number of visits),
    // and a visit line is changed by a double click, instead of ticked in the doctor list.
    bool indoorBillVisitsByDialog = false;
    // Operative procedures carry their operating team (the line editor's Doctors button).
    bool indoorBillOperatingTeam = false;
    // The bill without admission: the OT lines its OT editor offers a bill without one, and
    // whether a stored bill's date may be changed in Modify.
    QStringList directBillOtLines{QStringLiteral("OT Charge")};
    bool directBillDateInModify = false;

    // Bed map.
    BedSlots bedSlots = BedSlots::Wards;
    QList<BedLayoutEntry> bedLayout; // the fixed layout's button arrays; empty for none

    // The fixed-pitch page of the text reports.
    PageRules reportPage;
    ReportHeadings reportHeadings;
    DocumentLayouts documents;
    // The numbered reports and documents of the catalogue.
    CatalogueRules catalogue;
    // The report-engine documents laid out at run time.
    ReportLayouts reportLayouts;
    RegisterLayouts registers; // the register windows' layouts

    // The view windows.
    ViewRules views;

    // Menus.
    EditionMenus menus;
};

// The row of an edition; an edition without a row of its own takes the row of every other
// edition (with its number).
const Edition &edition(int number);
// The row of the installation's edition (gintCoCode).
const Edition &currentEdition();
// The editions that have a row of their own.
QList<int> editionNumbers();
// The outdoor rules of the one edition whose own outdoor desk is the form named (a form that
// no other edition's row names).
const OutdoorRules &editionDesk(const QString &form);

} // namespace core
