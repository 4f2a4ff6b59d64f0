// The conversion of the masked field's thirteen cells of two hexadecimal digits
// into the characters they name.
#pragma once

#include "conversion/CodeTable.h"
#include "conversion/ConversionOutcome.h"

#include <string_view>

// Cell i (from 1) is the two bytes at position 3i - 2 (from 1) of inputText;
// nothing else of the text is read. Takes any bytes of any length, keeps no
// state, and throws nothing but the standard library's out-of-memory errors.
TConversionOutcome ConvertCells(std::string_view inputText, const TCodeTable& table);
