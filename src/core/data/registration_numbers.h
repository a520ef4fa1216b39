#pragma once

#include <platform/db/serial.h>

// The two numbers of a new patient registration (Registration): its key Code and the ID users
// see, RegistrationNo, each one above the highest over the whole table. Every window that
// registers a patient draws them in this order, so that two workstations never wait on each
// other's holds.
namespace core {

platform::db::SerialDraw registrationCodeDraw();
platform::db::SerialDraw registrationNoDraw();

} // namespace core
