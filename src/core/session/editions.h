#pragma once

// What the edition of the installation (gintCoCode) switches on or off, named once.
namespace core {

// The doctor master's Anaesthetist and Gynaecologist marks.
bool showsDoctorSpecialityMarks();
// The procedure master's Fixed Rate mark.
bool showsProcedureFixedRate();

} // namespace core
