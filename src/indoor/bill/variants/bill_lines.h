#pragma once

#include <core/text/money.h>
#include <indoor/bill/bill_layout.h>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

namespace indoor {

// How a bill window prices and offers its lines: the kinds its buttons add, the type a stored
// line shows, the price of an investigation, how doctor's visits are entered, the lines proposed
// for a typed kind, and the operating team. One implementation per way the windows differ.
class BillLines
{
public:
    virtual ~BillLines() = default;

    // The button that adds lines of the kind shows.
    virtual bool offers(const BillLineKind &kind) const = 0;
    // The type column of a stored line once its bill is loaded.
    virtual QString loadedKindText(int typeCode) const = 0;
    // What an investigation costs at a diagnostic centre.
    virtual core::Money
    investigationRate(const QSqlDatabase &db, const QString &code, const QString &centre) const = 0;
    // Doctor's visits are added one by one through the visit dialog, and a double click on a
    // visit line changes it there; else the doctors are ticked in the list of every doctor.
    virtual bool visitsTyped() const = 0;
    // The lines proposed when the bill has none of the kind.
    virtual QStringList firstLines(const TypedLineKind &kind) const = 0;
    // The operating team is written with the bill (else a stored bill's team stays as it is).
    virtual bool writesTeam() const = 0;
    // The operative procedures' editor edits a copy of the operating team.
    virtual bool editsTeam() const = 0;
};

// The kinds the edition bills: room, OT, other and registration lines where it bills charges
// only, the others elsewhere, and room, OT and other lines in every edition; no dental lines.
bool offeredByTheEdition(const BillLineKind &kind);

// The entry window's and the statement view's: an investigation at its centre's rate, visits as
// the edition says, and the operating team as the edition keeps it.
std::shared_ptr<const BillLines> linesOfTheEntryBill();
// The bill without admission's: an investigation at its own amount, visits ticked, no operating
// team; dental lines where the edition bills charges only, and the edition's OT lines proposed.
std::shared_ptr<const BillLines> linesOfTheBillWithoutAdmission();
// The older window's: an investigation at its own amount, visits as the edition says, no
// operating team, and its kinds end at the room charges (a dental line shows no type).
std::shared_ptr<const BillLines> linesOfTheOlderBill();

} // namespace indoor
