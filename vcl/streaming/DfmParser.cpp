// The form resource's grammar over the tokenizer: objects, their properties and
// children, and the values a property takes, with strings turned into code page 932.
#include "vcl/streaming/DfmTree.h"

#include "vcl/streaming/DfmTokenizer.h"
#include "vcl/support/SysUtils.h"
#include "winapi/CodePage.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Deep enough for any real form, shallow enough that the recursion below stays
// far from the end of the stack on hostile input.
constexpr int MaxNesting = 64;

class TDfmParser {
public:
    TDfmParser(std::string_view utf8Source, std::string_view resourceName)
        : tokenizer_(utf8Source, resourceName), current_(tokenizer_.Next())
    {
    }

    TDfmObject ParseResource();

private:
    TDfmObject ParseObject(int depth);
    void ParseBody(TDfmObject& object, int depth);
    TDfmProperty ParseProperty();
    TDfmValue ParseValue(const std::string& propertyName);
    TDfmValue ParseSet(const std::string& propertyName);
    TDfmValue ParseStringList(const std::string& propertyName);
    std::string TakeString();
    std::string ToCodePage932(const TDfmToken& token) const;
    std::string TakeName(std::string_view what);

    bool AtKeyword(std::string_view keyword) const;
    bool AtSymbol(char symbol) const;
    void Advance();
    TDfmToken TakeToken();
    [[noreturn]] void Fail(std::string_view what) const;
    [[noreturn]] void FailExpected(std::string_view expected) const;

    TDfmTokenizer tokenizer_;
    TDfmToken current_;
};

TDfmObject TDfmParser::ParseResource()
{
    if (!AtKeyword("object")) {
        FailExpected("'object'");
    }
    TDfmObject root = ParseObject(1);
    if (current_.kind != TDfmTokenKind::EndOfInput) {
        Fail("unexpected text after the last 'end': " + DescribeToken(current_));
    }
    return root;
}

// At the "object" keyword: reads the header, the body and the closing "end".
TDfmObject TDfmParser::ParseObject(int depth)
{
    if (depth > MaxNesting) {
        Fail("objects nested deeper than " + std::to_string(MaxNesting));
    }
    TDfmObject object;
    object.line = current_.line;
    Advance();
    object.name = TakeName("an object name");
    if (!AtSymbol(':')) {
        FailExpected("':' after the object name " + Quoted(object.name));
    }
    Advance();
    object.className = TakeName("a class name");
    ParseBody(object, depth);
    return object;
}

// Properties come first and children after them, as the class library writes them.
void TDfmParser::ParseBody(TDfmObject& object, int depth)
{
    while (current_.kind == TDfmTokenKind::Identifier && !AtKeyword("object") && !AtKeyword("end")) {
        object.properties.push_back(ParseProperty());
    }
    while (AtKeyword("object")) {
        object.children.push_back(ParseObject(depth + 1));
    }
    if (!AtKeyword("end")) {
        FailExpected("'end' of object " + Quoted(object.name) + " (line " + std::to_string(object.line) + ")");
    }
    Advance();
}

TDfmProperty TDfmParser::ParseProperty()
{
    TDfmProperty property;
    property.line = current_.line;
    property.name = TakeToken().text;
    if (!AtSymbol('=')) {
        FailExpected("'=' after " + Quoted(property.name));
    }
    Advance();
    property.value = ParseValue(property.name);
    return property;
}

TDfmValue TDfmParser::ParseValue(const std::string& propertyName)
{
    if (current_.kind == TDfmTokenKind::Integer) {
        return {TDfmValue::Kind::Integer, TakeToken().integer, {}, {}};
    }
    // A keyword is no value: taking the next "end" for one would report a missing
    // value far from where it is.
    if (current_.kind == TDfmTokenKind::Identifier && !AtKeyword("end") && !AtKeyword("object")) {
        return {TDfmValue::Kind::Identifier, 0, TakeToken().text, {}};
    }
    if (current_.kind == TDfmTokenKind::String) {
        return {TDfmValue::Kind::String, 0, TakeString(), {}};
    }
    if (AtSymbol('[')) {
        return ParseSet(propertyName);
    }
    if (AtSymbol('(')) {
        return ParseStringList(propertyName);
    }
    FailExpected("a value for " + Quoted(propertyName));
}

TDfmValue TDfmParser::ParseSet(const std::string& propertyName)
{
    TDfmValue value;
    value.kind = TDfmValue::Kind::Set;
    Advance();
    if (AtSymbol(']')) {
        Advance();
        return value;
    }
    for (;;) {
        value.items.push_back(TakeName("a set member"));
        if (AtSymbol(']')) {
            Advance();
            return value;
        }
        if (!AtSymbol(',')) {
            FailExpected("',' or ']' in the set of " + Quoted(propertyName));
        }
        Advance();
    }
}

TDfmValue TDfmParser::ParseStringList(const std::string& propertyName)
{
    TDfmValue value;
    value.kind = TDfmValue::Kind::StringList;
    Advance();
    while (current_.kind == TDfmTokenKind::String) {
        value.items.push_back(TakeString());
    }
    if (!AtSymbol(')')) {
        FailExpected("a string or ')' in the list of " + Quoted(propertyName));
    }
    Advance();
    return value;
}

// A string with the pieces that '+' joins to it, in code page 932.
std::string TDfmParser::TakeString()
{
    std::string text = ToCodePage932(current_);
    Advance();
    while (AtSymbol('+')) {
        Advance();
        if (current_.kind != TDfmTokenKind::String) {
            FailExpected("a string after '+'");
        }
        text += ToCodePage932(current_);
        Advance();
    }
    return text;
}

// Each piece on its own, so that a fault names the line of the piece that has it.
std::string TDfmParser::ToCodePage932(const TDfmToken& token) const
{
    try {
        return winapi::Utf8ToCp932(token.text);
    } catch (const winapi::CodePageError&) {
        tokenizer_.Fail(token.line, "a string with no code page 932 form");
    }
}

std::string TDfmParser::TakeName(std::string_view what)
{
    const bool plainName = current_.kind == TDfmTokenKind::Identifier && current_.text.find('.') == std::string::npos;
    if (!plainName) {
        FailExpected(what);
    }
    return TakeToken().text;
}

// Keywords are matched as the class library matches them, in any case.
bool TDfmParser::AtKeyword(std::string_view keyword) const
{
    return current_.kind == TDfmTokenKind::Identifier && SameText(current_.text, keyword);
}

bool TDfmParser::AtSymbol(char symbol) const
{
    return current_.kind == TDfmTokenKind::Symbol && current_.text.front() == symbol;
}

void TDfmParser::Advance()
{
    current_ = tokenizer_.Next();
}

TDfmToken TDfmParser::TakeToken()
{
    return std::exchange(current_, tokenizer_.Next());
}

void TDfmParser::Fail(std::string_view what) const
{
    tokenizer_.Fail(current_.line, what);
}

void TDfmParser::FailExpected(std::string_view expected) const
{
    Fail("expected " + std::string(expected) + ", found " + DescribeToken(current_));
}

} // namespace

TDfmObject ParseDfm(std::string_view utf8Source, std::string_view resourceName)
{
    return TDfmParser(utf8Source, resourceName).ParseResource();
}
