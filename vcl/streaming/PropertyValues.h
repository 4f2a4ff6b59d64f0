// Reading the values of a form resource as the types that properties take. Each
// throws Exception with a clear message for a value of the wrong kind or range.
#pragma once

#include "vcl/toolkit/Colors.h"
#include "vcl/streaming/DfmTree.h"
#include "vcl/controls/Font.h"

#include <string>
#include <vector>

int IntegerValue(const DfmValue& value);
bool BooleanValue(const DfmValue& value);                 // True or False
std::string StringValue(const DfmValue& value);           // code page 932
std::string IdentifierValue(const DfmValue& value);
std::vector<std::string> StringListValue(const DfmValue& value);
TColor ColorValue(const DfmValue& value);                 // clRed and the like, or a number
TFontCharset CharsetValue(const DfmValue& value);         // SHIFTJIS_CHARSET and the like, or a number
TFontStyles FontStyleValue(const DfmValue& value);        // a set such as [fsBold, fsItalic]

// An identifier out of a list of allowed ones, such as bvRaised for BevelOuter.
template <class Value, std::size_t N>
Value EnumValue(const std::array<TIdentMapEntry<Value>, N>& names, const DfmValue& value);

// The failure for a value that the property does not take.
[[noreturn]] void ThrowBadValue(const DfmValue& value, std::string_view expected);

template <class Value, std::size_t N>
Value EnumValue(const std::array<TIdentMapEntry<Value>, N>& names, const DfmValue& value)
{
    if (value.kind == DfmValue::Kind::Identifier) {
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
