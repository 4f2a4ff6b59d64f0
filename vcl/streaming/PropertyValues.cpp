// Typed readings of form-resource values, with the failures for values of the wrong kind.
#include "vcl/streaming/PropertyValues.h"

#include "vcl/support/SysUtils.h"

#include <limits>

namespace {

std::string Describe(const DfmValue& value)
{
    switch (value.kind) {
    case DfmValue::Kind::Integer: return std::to_string(value.integer);
    case DfmValue::Kind::Identifier: return value.text;
    case DfmValue::Kind::String: return "the string '" + value.text + "'";
    case DfmValue::Kind::Set: return "a set";
    case DfmValue::Kind::StringList: return "a list of strings";
    }
    return "a value";
}

void RequireKind(const DfmValue& value, DfmValue::Kind kind, std::string_view expected)
{
    if (value.kind != kind) {
        ThrowBadValue(value, expected);
    }
}

constexpr std::array<TIdentMapEntry<TFontStyles>, 4> FontStyleIdents{{
    {"fsBold", static_cast<TFontStyles>(TFontStyle::fsBold)},
    {"fsItalic", static_cast<TFontStyles>(TFontStyle::fsItalic)},
    {"fsUnderline", static_cast<TFontStyles>(TFontStyle::fsUnderline)},
    {"fsStrikeOut", static_cast<TFontStyles>(TFontStyle::fsStrikeOut)},
}};

} // namespace

void ThrowBadValue(const DfmValue& value, std::string_view expected)
{
    throw Exception("invalid value " + Describe(value) + ", expected " + std::string(expected));
}

int IntegerValue(const DfmValue& value)
{
    RequireKind(value, DfmValue::Kind::Integer, "an integer");
    if (value.integer < std::numeric_limits<int>::min() || value.integer > std::numeric_limits<int>::max()) {
        ThrowBadValue(value, "an integer of 32 bits");
    }
    return static_cast<int>(value.integer);
}

bool BooleanValue(const DfmValue& value)
{
    if (value.kind == DfmValue::Kind::Identifier && (value.text == "True" || value.text == "False")) {
        return value.text == "True";
    }
    ThrowBadValue(value, "True or False");
}

std::string StringValue(const DfmValue& value)
{
    RequireKind(value, DfmValue::Kind::String, "a string");
    return value.text;
}

std::string IdentifierValue(const DfmValue& value)
{
    RequireKind(value, DfmValue::Kind::Identifier, "an identifier");
    return value.text;
}

std::vector<std::string> StringListValue(const DfmValue& value)
{
    RequireKind(value, DfmValue::Kind::StringList, "a list of strings");
    return value.items;
}

TColor ColorValue(const DfmValue& value)
{
    if (value.kind == DfmValue::Kind::Integer) {
        return IntegerValue(value);
    }
    return EnumValue(ColorIdents, value);
}

TFontCharset CharsetValue(const DfmValue& value)
{
    if (value.kind == DfmValue::Kind::Integer) {
        if (value.integer < 0 || value.integer > 255) {
            ThrowBadValue(value, "a character set from 0 to 255");
        }
        return static_cast<TFontCharset>(value.integer);
    }
    return EnumValue(CharsetIdents, value);
}

TFontStyles FontStyleValue(const DfmValue& value)
{
    RequireKind(value, DfmValue::Kind::Set, "a set of font styles");
    TFontStyles styles = 0;
    for (const auto& member : value.items) {
        const auto style = IdentToValue(FontStyleIdents, member);
        if (!style) {
            throw Exception("invalid font style " + member);
        }
        styles |= *style;
    }
    return styles;
}
