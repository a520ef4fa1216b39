#pragma once

#include <kit/DocumentWindow.h>
#include <kit/document/field_binding.h>
#include <outdoor/visit.h>

namespace core {
struct OutdoorRules;
}

namespace outdoor {

// The outdoor desk as the document-window kit makes it: the fields of its frames, with their
// limits and typing rules, its command bar and the truth table of its three modes.
kit::DocumentDescription outdoorDeskDescription(const core::OutdoorRules &rules);
// The same desk configured as the doctor's consultation desk.
kit::DocumentDescription consultationDeskDescription();

// The desk's own fields bound to a stored visit: its numbers, date, time, discount and remark.
const kit::FieldBinding<StoredVisit> &visitFields();

} // namespace outdoor
