#pragma once

#include "offers_store.h"

#include <QString>

namespace kit {

// What an investigation pick list says when there is no diagnostic centre, and what to set up.
QString noCentresText();

} // namespace kit
