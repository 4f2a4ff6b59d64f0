// A form resource as read from its text notation: a tree of objects and their
// properties, before any component exists. Building components from it is the
// streaming code's job, not this file's.
#pragma once

#include "vcl/support/SysUtils.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TDfmValue {
    enum class Kind { Integer, Identifier, String, Set, StringList };

    Kind kind = Kind::Integer;
    std::int64_t integer = 0;          // Integer
    std::string text;                  // Identifier (as written) or String (code page 932)
    std::vector<std::string> items;    // Set members (identifiers) or StringList lines (code page 932)

    bool operator==(const TDfmValue&) const = default;
};

struct TDfmProperty {
    std::string name;                  // as written, dotted for nested ones: "Font.Height"
    TDfmValue value;
    int line = 0;                      // 1-based line of the property's name

    bool operator==(const TDfmProperty&) const = default;
};

struct TDfmObject {
    std::string name;                  // "Form1"
    std::string className;             // "TForm1"
    int line = 0;                      // 1-based line of its "object" keyword
    std::vector<TDfmProperty> properties;  // in the order written
    std::vector<TDfmObject> children;      // in creation order

    bool operator==(const TDfmObject&) const = default;
};

// Any fault in a form resource, from its syntax to a value no property takes.
// The message names the resource and the line: "Unit1.dfm, line 12: unknown property 'Foo'".
class EReadError : public Exception {
public:
    EReadError(std::string_view resource, int line, std::string_view what);
};

// Parses a form resource in UTF-8; string values come back in code page 932.
// Throws EReadError on bad syntax or on a string with no code page 932 form.
// The notation: "object Name: TClass", its properties "Name = value", then its
// children, then "end" (keywords in any case). Values: integers (64-bit), identifiers
// (also handler names), strings ('it''s', #39 or #$27 by code point, pieces joined
// when adjacent or by '+'), sets [a, b], string lists ( 'line' 'line' ).
// Objects nest at most 64 deep.
TDfmObject ParseDfm(std::string_view utf8Source, std::string_view resourceName);
