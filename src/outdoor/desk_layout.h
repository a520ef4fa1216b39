#pragma once

#include <kit/DocumentWindow.h>

namespace core {
struct OutdoorRules;
}

namespace outdoor {

// The outdoor desk as the document-window kit makes it: the fields of its frames, with their
// limits and typing rules, and the truth table of its three modes.
kit::DocumentDescription outdoorDeskDescription(const core::OutdoorRules &rules);

} // namespace outdoor
