// Typed readings of form-resource values, with the failures for values of the wrong kind.
#include "vcl/streaming/PropertyValues.h"

#include "vcl/support/SysUtils.h"

#include <limits>

namespace {

// How a failure message words a value: an integer as its digits, an identifier bare, a string
// quoted, and a set or a list only by its kind.
std::string Describe(const TDfmValue& value)
{
    switch (value.kind) {
    case TDfmValue::Kind::Integer: return std::to_string(value.integer);
    case TDfmValue::Kind::Identifier: return value.text;
    case TDfmValue::Kind::String: return "the string '" + value.text + "'";
    case TDfmValue::Kind::Set: return "a set";
    case TDfmValue::Kind::StringList: return "a list of strings";
    }
    // Reached only for a kind that the switch does not list.
    return "a value";
}

void RequireKind(const TDfmValue& value, TDfmValue::Kind kind, std::string_view expected)
{
    if (value.kind != kind) {
        // ThrowBadValue never returns, so the caller goes on only with a value of the right kind.
        ThrowBadValue(value, expected);
    }
}

// Each entry maps a style's name to the style set holding that style alone, so the members of a
// set can be ORed together.
constexpr std::array<TIdentMapEntry<TFontStyles>, 4> FontStyleIdents{{
    {"fsBold", static_cast<TFontStyles>(TFontStyle::fsBold)},
    {"fsItalic", static_cast<TFontStyles>(TFontStyle::fsItalic)},
    {"fsUnderline", static_cast<TFontStyles>(TFontStyle::fsUnderline)},
    {"fsStrikeOut", static_cast<TFontStyles>(TFontStyle::fsStrikeOut)},
}};

} // namespace

void ThrowBadValue(const TDfmValue& value, std::string_view expected)
{
    // For the string 'abc' where an integer belongs, the message reads "invalid value the string
    // 'abc', expected an integer".
    throw Exception("invalid value " + Describe(value) + ", expected " + std::string(expected));
}

int IntegerValue(const TDfmValue& value)
{
    RequireKind(value, TDfmValue::Kind::Integer, "an integer");
    // The resource's integer may be wider than int: 3000000000, say, is refused here rather than
    // wrapped.
    if (value.integer < std::numeric_limits<int>::min() || value.integer > std::numeric_limits<int>::max()) {
        ThrowBadValue(value, "an integer of 32 bits");
    }
    return static_cast<int>(value.integer);
}

bool BooleanValue(const TDfmValue& value)
{
    // Only these two spellings count, case included: "true" falls through to the failure.
    if (value.kind == TDfmValue::Kind::Identifier && (value.text == "True" || value.text == "False")) {
        return value.text == "True";
    }
    ThrowBadValue(value, "True or False");
}

std::string StringValue(const TDfmValue& value)
{
    RequireKind(value, TDfmValue::Kind::String, "a string");
    return value.text;
}

std::string IdentifierValue(const TDfmValue& value)
{
    RequireKind(value, TDfmValue::Kind::Identifier, "an identifier");
    return value.text;
}

std::vector<std::string> StringListValue(const TDfmValue& value)
{
    RequireKind(value, TDfmValue::Kind::StringList, "a list of strings");
    return value.items;
}

TColor ColorValue(const TDfmValue& value)
{
    if (value.kind == TDfmValue::Kind::Integer) {
        // A number goes through IntegerValue, so it too must fit 32 bits; anything else must be
        // one of the named colours.
        return IntegerValue(value);
    }
    return EnumValue(ColorIdents, value);
}

TFontCharset CharsetValue(const TDfmValue& value)
{
    if (value.kind == TDfmValue::Kind::Integer) {
        // A character set is one byte: 128 passes, while 256 or -1 fails.
        if (value.integer < 0 || value.integer > 255) {
            ThrowBadValue(value, "a character set from 0 to 255");
        }
        return static_cast<TFontCharset>(value.integer);
    }
    return EnumValue(CharsetIdents, value);
}

TFontStyles FontStyleValue(const TDfmValue& value)
{
    RequireKind(value, TDfmValue::Kind::Set, "a set of font styles");
    // An empty set gives no styles; each member is ORed in, so a member named twice changes
    // nothing.
    TFontStyles styles = 0;
    for (const auto& member : value.items) {
        const auto style = IdentToValue(FontStyleIdents, member);
        if (!style) {
            // An unknown member fails naming itself rather than the whole set.
            throw Exception("invalid font style " + member);
        }
        styles |= *style;
    }
    return styles;
}
