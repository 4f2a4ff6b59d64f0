// The time separator that a time format uses, for the masked field's ':' mark;
// reads a format string only, so that it can be tried on any locale's format.
#pragma once

#include <string_view>

// The character right after the first hour conversion (%H, %I, %k or %l, with or
// without an E or O modifier) of a strftime time format. ':' where that is no
// single printable ASCII character, where the format has no hour, and for %T, %R
// and %r, which are built on "%H:%M".
char TimeSeparatorOf(std::string_view timeFormat);
