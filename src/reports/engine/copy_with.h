#pragma once

namespace reports {

// A copy of a described thing with one member changed, for chained descriptions such as
// field(...).noBar().
template<typename Struct, typename Value>
Struct copyWith(const Struct &original, Value Struct::*member, const Value &value)
{
    Struct copy = original;
    copy.*member = value;
    return copy;
}

} // namespace reports
