// Reading the values of a form resource as the types that properties take. Each
// throws Exception with a clear message for a value of the wrong kind or range.
#pragma once

#include "vcl/toolkit/Colors.h"
#include "vcl/streaming/DfmTree.h"
#include "vcl/controls/Font.h"

#include <string>
#include <vector>

int IntegerValue(const TDfmValue& value);
bool BooleanValue(const TDfmValue& value);                 // True or False
std::string StringValue(const TDfmValue& value);           // code page 932
std::string IdentifierValue(const TDfmValue& value);
std::vector<std::string> StringListValue(const TDfmValue& value);
TColor ColorValue(const TDfmValue& value);                 // clRed and the like, or a number
TFontCharset CharsetValue(const TDfmValue& value);         // SHIFTJIS_CHARSET and the like, or a number
TFontStyles FontStyleValue(const TDfmValue& value);        // a set such as [fsBold, fsItalic]

// An identifier out of a list of allowed ones, such as bvRaised for BevelOuter.
template <class Value, std::size_t N>
Value EnumValue(const std::array<TIdentMapEntry<Value>, N>& names, const TDfmValue& value);

// The failure for a value that the property does not take.
[[noreturn]] void ThrowBadValue(const TDfmValue& value, std::string_view expected);

template <class Value, std::size_t N>
Value EnumValue(const std::array<TIdentMapEntry<Value>, N>& names, const TDfmValue& value)
{
    if (value.kind == TDfmValue::Kind::Identifier) {
        if (const auto found = IdentToValue(names, value.text)) {
            return *found;
        }
    }
    std::string expected = "one of";
    for (const auto& entry : names) {
        expected += " ";
        expected += entry.Name;
    }
    ThrowBadValue(value, expected);
}
