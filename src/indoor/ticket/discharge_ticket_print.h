#pragma once

#include <QString>

namespace indoor {

// Prints the discharge ticket of a stay on one page: the edition's fixed letter head, the
// patient's particulars, the five texts of the ticket and two signature places.
// A stay or ticket that is not stored is reported under "PrintTicket" and nothing is printed.
void PrintTicket(const QString &patientCode);

} // namespace indoor
