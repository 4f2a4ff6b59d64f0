// Tests of the form-resource reader: the tree it builds, every kind of value with
// its escapes and joins, code page 932 results, and every fault with its line.
#include "tests/CaseName.h"
#include "vcl/streaming/DfmTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Each helper builds an expected value of one kind, leaving the other fields empty. String and
// StringList hold code page 932 bytes, not UTF-8. Set and StringList share the items field.
TDfmValue Integer(std::int64_t value)
{
    return {TDfmValue::Kind::Integer, value, {}, {}};
}

TDfmValue Identifier(std::string text)
{
    return {TDfmValue::Kind::Identifier, 0, std::move(text), {}};
}

TDfmValue String(std::string cp932)
{
    return {TDfmValue::Kind::String, 0, std::move(cp932), {}};
}

TDfmValue Set(std::vector<std::string> members)
{
    return {TDfmValue::Kind::Set, 0, {}, std::move(members)};
}

TDfmValue StringList(std::vector<std::string> cp932Lines)
{
    return {TDfmValue::Kind::StringList, 0, {}, std::move(cp932Lines)};
}

// One object "A" whose only property P has the value as written.
std::string WithValue(const std::string& written)
{
    return "object A: TA\n  P = " + written + "\nend\n";
}

// n objects, each inside the one before, one "object" line each.
std::string NestedObjects(int n)
{
    std::string source;
    for (int i = 1; i <= n; ++i) {
        source += "object O" + std::to_string(i) + ": TO\n";
    }
    for (int i = 1; i <= n; ++i) {
        source += "end\n";
    }
    return source;
}

} // namespace

// Readable failures: the tree as nested text rather than raw bytes.
void PrintTo(const TDfmValue& value, std::ostream* out)
{
    *out << "{kind " << static_cast<int>(value.kind) << ", " << value.integer << ", \"" << value.text << "\", [";
    for (const std::string& item : value.items) {
        *out << '"' << item << "\" ";
    }
    *out << "]}";
}

// Recursive: each object and property shows the line it was read from after '@', so a tree that
// differs only in lines still shows where.
void PrintTo(const TDfmObject& object, std::ostream* out)
{
    *out << "object " << object.name << ": " << object.className << " @" << object.line << " {";
    for (const TDfmProperty& property : object.properties) {
        *out << ' ' << property.name << " @" << property.line << " = ";
        PrintTo(property.value, out);
    }
    for (const TDfmObject& child : object.children) {
        *out << ' ';
        PrintTo(child, out);
    }
    *out << " }";
}

namespace {

const std::string SampleForm =
    "object Form1: TForm1\n"                          // 1
    "  Left = 318\n"                                  // 2
    "  Caption = '変換！'\n"                          // 3
    "  Font.Charset = SHIFTJIS_CHARSET\n"             // 4
    "  Font.Height = -12\n"                           // 5
    "  Font.Style = []\n"                             // 6
    "  object Panel1: TPanel\n"                       // 7
    "    BevelOuter = bvRaised\n"                     // 8
    "    object Button1: TButton\n"                   // 9
    "      Caption = 'it''s'#39'■'\n"                 // 10
    "      Anchors = [akLeft, akTop]\n"               // 11
    "      OnClick = Button1Click\n"                  // 12
    "    end\n"                                       // 13
    "    object Label2: TLabel\n"                     // 14
    "    end\n"                                       // 15
    "  end\n"                                         // 16
    "  object Memo1: TMemo\n"                         // 17
    "    Lines.Strings = (\n"                         // 18
    "      '20'\n"                                    // 19
    "      ' '\n"                                     // 20
    "      'long ' +\n"                               // 21
    "        'line')\n"                               // 22
    "  end\n"                                         // 23
    "end\n";                                          // 24

TDfmObject SampleTree()
{
    TDfmObject button{"Button1", "TButton", 9,
                     {{"Caption", String("it's'\x81\xA1"), 10},
                      {"Anchors", Set({"akLeft", "akTop"}), 11},
                      {"OnClick", Identifier("Button1Click"), 12}},
                     {}};
    TDfmObject label{"Label2", "TLabel", 14, {}, {}};
    TDfmObject panel{"Panel1", "TPanel", 7, {{"BevelOuter", Identifier("bvRaised"), 8}}, {button, label}};
    TDfmObject memo{"Memo1", "TMemo", 17, {{"Lines.Strings", StringList({"20", " ", "long line"}), 18}}, {}};
    return {"Form1", "TForm1", 1,
            {{"Left", Integer(318), 2},
             {"Caption", String("\x95\xCF\x8A\xB7\x81\x49"), 3},
             {"Font.Charset", Identifier("SHIFTJIS_CHARSET"), 4},
             {"Font.Height", Integer(-12), 5},
             {"Font.Style", Set({}), 6}},
            {panel, memo}};
}

// Each search resumes after the inserted text, so the text it puts in is never matched again. For
// example, "a\nb" with "\n" → "\r\n" replaces at 1 and then searches from 1 + 2 = 3, where nothing
// is found.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct Spelling {
    const char* name;
    std::function<std::string(std::string)> respell;
};

// The same form written in ways the notation treats alike gives the same tree.
class DfmTreeTest : public testing::TestWithParam<Spelling> {};

// Every spelling must give the identical tree, line numbers included. A CR LF counts as one line
// break, a leading byte order mark adds no line, and keywords match in any case. The capitals
// spelling also rewrites every nested "    end\n".
TEST_P(DfmTreeTest, BuildsTheWholeTreeInOrder)
{
    EXPECT_EQ(ParseDfm(GetParam().respell(SampleForm), "Unit1.dfm"), SampleTree());
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, DfmTreeTest,
    testing::Values(Spelling{"AsWritten", [](std::string s) { return s; }},
                    Spelling{"CrLf", [](std::string s) { return ReplaceAll(s, "\n", "\r\n"); }},
                    Spelling{"ByteOrderMark", [](std::string s) { return "\xEF\xBB\xBF" + s; }},
                    Spelling{"Tabs", [](std::string s) { return ReplaceAll(s, "  ", "\t"); }},
                    Spelling{"KeywordsInCapitals",
                             [](std::string s) { return ReplaceAll(ReplaceAll(s, "object ", "OBJECT "), "end\n", "End\n"); }}),
    CaseName<Spelling>);

struct ValueCase {
    const char* name;
    std::string written;
    TDfmValue expected;
};

class DfmValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(DfmValueTest, ReadsTheValue)
{
    const TDfmObject object = ParseDfm(WithValue(GetParam().written), "Unit1.dfm");
    ASSERT_EQ(object.properties.size(), 1u);
    EXPECT_EQ(object.properties[0].value, GetParam().expected);
    EXPECT_EQ(object.properties[0].line, 2);
}

// Integers cover the whole 64-bit signed range. True and dotted names stay identifiers. #decimal
// and #$hex codes join strings without a '+', while '+' joins pieces across lines. ■ written or
// given as #9632 ends up as the same bytes. Each half-width katakana character becomes one byte.
INSTANTIATE_TEST_SUITE_P(
    Values, DfmValueTest,
    testing::Values(
        ValueCase{"Zero", "0", Integer(0)},
        ValueCase{"Integer", "469", Integer(469)},
        ValueCase{"Negative", "-12", Integer(-12)},
        ValueCase{"LeadingZeros", "007", Integer(7)},
        ValueCase{"LargestInteger", "9223372036854775807", Integer(INT64_MAX)},
        ValueCase{"SmallestInteger", "-9223372036854775808", Integer(INT64_MIN)},
        ValueCase{"ColourName", "clRed", Identifier("clRed")},
        ValueCase{"TrueIsAnIdentifier", "True", Identifier("True")},
        ValueCase{"EnumerationValue", "ssVertical", Identifier("ssVertical")},
        ValueCase{"HandlerName", "Button1Click", Identifier("Button1Click")},
        ValueCase{"DottedName", "Form2.PopupMenu1", Identifier("Form2.PopupMenu1")},
        ValueCase{"EmptyString", "''", String("")},
        ValueCase{"DoubledQuote", "'it''s'", String("it's")},
        ValueCase{"QuoteAlone", "''''", String("'")},
        ValueCase{"CodeBetweenStrings", "'a'#39'b'", String("a'b")},
        ValueCase{"DecimalAndHexCodes", "#65#$42#$6a'z'", String("ABjz")},
        ValueCase{"CodeAlone", "#39", String("'")},
        ValueCase{"JoinedOverLines", "'a' +\n    'b' +\n    #39", String("ab'")},
        ValueCase{"JoinedWithoutSpaces", "'a'+'b'", String("ab")},
        ValueCase{"SpacesKept", "' x '", String(" x ")},
        ValueCase{"Mark", "'■'", String("\x81\xA1")},
        ValueCase{"MarkAsCode", "#9632", String("\x81\xA1")},
        ValueCase{"HalfWidthKatakana", "'ﾃｽﾄ'", String("\xC3\xBD\xC4")},
        ValueCase{"ButtonCaption", "'↓　　変　換　　↓'",
                  String("\x81\xAB\x81\x40\x81\x40\x95\xCF\x81\x40\x8A\xB7\x81\x40\x81\x40\x81\xAB")},
        ValueCase{"EmptySet", "[]", Set({})},
        ValueCase{"OneMember", "[fsBold]", Set({"fsBold"})},
        ValueCase{"MembersWithAndWithoutSpaces", "[akLeft, akTop,akRight]", Set({"akLeft", "akTop", "akRight"})},
        ValueCase{"EmptyList", "()", StringList({})},
        ValueCase{"ListOfStrings",
                  "(\n  '20'\n  ' '\n  ''\n  'it''s'\n  '■')", StringList({"20", " ", "", "it's", "\x81\xA1"})},
        ValueCase{"ListWithJoinedStrings", "('a' +\n 'b' 'c'#39)", StringList({"ab", "c'"})}),
    CaseName<ValueCase>);

// The root counts as depth 1, and the walk follows each first child down. Exactly 64 levels are
// accepted; NestedTooDeep shows that 65 fail.
TEST(DfmNestingTest, TakesObjectsNestedToTheLimit)
{
    const TDfmObject root = ParseDfm(NestedObjects(64), "Unit1.dfm");
    int depth = 1;
    for (const TDfmObject* object = &root; !object->children.empty(); object = &object->children.front()) {
        ++depth;
    }
    EXPECT_EQ(depth, 64);
}

struct FaultCase {
    const char* name;
    std::string source;
    int line;
    std::string fault;  // a part of the message after "Unit1.dfm, line N: "
};

// The source is printed with escapes, so control bytes and line breaks in a failing case stay
// readable.
void PrintTo(const FaultCase& fault, std::ostream* out)
{
    *out << testing::PrintToString(fault.source) << " -> line " << fault.line << ": " << fault.fault;
}

class DfmFaultTest : public testing::TestWithParam<FaultCase> {};

// Only EReadError is caught, so any other exception fails the test through GoogleTest. The message
// must begin with the file and line and contain the fault text somewhere after it.
TEST_P(DfmFaultTest, RaisesEReadErrorNamingTheLine)
{
    const FaultCase& fault = GetParam();
    try {
        ParseDfm(fault.source, "Unit1.dfm");
        FAIL() << "no EReadError";
    } catch (const EReadError& error) {
        const std::string where = "Unit1.dfm, line " + std::to_string(fault.line) + ": ";
        EXPECT_EQ(error.Message().substr(0, where.size()), where) << error.Message();
        EXPECT_NE(error.Message().find(fault.fault), std::string::npos) << error.Message();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DfmFaultTest,
    testing::Values(
        // nothing to read
        FaultCase{"EmptyResource", "", 1, "expected 'object', found the end of the resource"},
        FaultCase{"OnlyBlankLines", "\n\n  \n", 1, "expected 'object', found the end of the resource"},
        FaultCase{"PropertyWithoutObject", "Left = 1\n", 1, "expected 'object', found 'Left'"},
        // strings
        FaultCase{"StringEndsAtTheLineEnd", "object A: TA\n  P = 'abc\nend\n", 2, "unterminated string"},
        FaultCase{"StringEndsAtTheResourceEnd", "object A: TA\n  P = 'abc", 2, "unterminated string"},
        FaultCase{"CarriageReturnInAString", "object A: TA\n  P = 'a\rb'\nend\n", 2, "unterminated string"},
        FaultCase{"PlusBeforeEnd",
                  "object A: TA\n  P = 'a' +\n    'b' +\nend\n", 4, "expected a string after '+', found 'end'"},
        FaultCase{"PlusBeforeANumber",
                  "object A: TA\n  P = 'a' + 1\nend\n", 2, "expected a string after '+', found '1'"},
        FaultCase{"HashWithoutCode", "object A: TA\n  P = #\nend\n", 2, "bad character code '#'"},
        FaultCase{"DollarWithoutHexDigits", "object A: TA\n  P = 'a'#$\nend\n", 2, "bad character code '#$'"},
        FaultCase{"DecimalCodeAboveUnicode", "object A: TA\n  P = #1114112\nend\n", 2, "bad character code '#1114112'"},
        FaultCase{"HexCodeAboveUnicode", "object A: TA\n  P = #$110000\nend\n", 2, "bad character code '#$110000'"},
        FaultCase{"SurrogateCode", "object A: TA\n  P = #55296\nend\n", 2, "bad character code '#55296'"},
        FaultCase{"CodeTooLongForAnInteger",
                  "object A: TA\n  P = #99999999999999999999999\nend\n", 2, "bad character code"},
        // no code page 932 form: the line of the piece that has none
        FaultCase{"EmojiOnTheJoinedLine", "object A: TA\n  P = 'ok' +\n    '🙂'\nend\n", 3, "no code page 932 form"},
        FaultCase{"CodeWithoutCp932Form", "object A: TA\n  P = #233\nend\n", 2, "no code page 932 form"},
        FaultCase{"AccentInAList", "object A: TA\n  P = (\n    'ok'\n    'é')\nend\n", 4, "no code page 932 form"},
        // bytes that are not UTF-8, inside strings and outside
        FaultCase{"ByteFFInAString", "object A: TA\n  P = '\xFF'\nend\n", 2, "byte 0xFF is not valid UTF-8"},
        FaultCase{"OverlongSlash", "object A: TA\n  P = '\xC0\xAF'\nend\n", 2, "byte 0xC0 is not valid UTF-8"},
        FaultCase{"SurrogateInUtf8", "object A: TA\n  P = '\xED\xA0\x80'\nend\n", 2, "byte 0xED is not valid UTF-8"},
        FaultCase{"CutCharacterAtTheEnd", "object A: TA\n\n\n  P = '\xE3\x81", 4, "byte 0xE3 is not valid UTF-8"},
        FaultCase{"Byte80OutsideAString", "object A: TA\n\x80\nend\n", 2, "byte 0x80 is not valid UTF-8"},
        // bad tokens
        FaultCase{"PercentSign", "object A: TA\n  Left = 1\n  % = 2\nend\n", 3, "unexpected character '%'"},
        FaultCase{"BinaryData", "object A: TA\n  Data = {00FF}\nend\n", 2, "unexpected character '{'"},
        FaultCase{"MinusApartFromItsNumber", "object A: TA\n  Left = - 1\nend\n", 2, "unexpected character '-'"},
        FaultCase{"NumberEndingInADot", "object A: TA\n  Left = 1.\nend\n", 2, "bad number '1.'"},
        FaultCase{"ControlByte", "object A: TA\n\x01\nend\n", 2, "unexpected byte 0x01"},
        FaultCase{"NulByte", "object A: TA\n  Left = 1\n\0\nend\n"s, 3, "unexpected byte 0x00"},
        FaultCase{"KanaOutsideAString", "object A: TA\n  P = あ\nend\n", 2, "unexpected byte 0xE3"},
        // numbers
        FaultCase{"Fraction", "object A: TA\n  Left = 1.5\nend\n", 2, "bad number '1.5'"},
        FaultCase{"NumberWithUnit", "object A: TA\n  Left = 12px\nend\n", 2, "bad number '12px'"},
        FaultCase{"IntegerAboveTheLargest",
                  "object A: TA\n  Left = 9223372036854775808\nend\n", 2, "integer '9223372036854775808' out of range"},
        FaultCase{"IntegerBelowTheSmallest", "object A: TA\n  Left = -9223372036854775809\nend\n", 2, "out of range"},
        // objects
        FaultCase{"ObjectWithoutColon", "object A TA\nend\n", 1, "expected ':' after the object name 'A', found 'TA'"},
        FaultCase{"NumberForAClassName", "object A: 12\nend\n", 1, "expected a class name, found '12'"},
        FaultCase{"ObjectWithoutName", "object : TA\nend\n", 1, "expected an object name, found ':'"},
        FaultCase{"DottedObjectName", "object A.B: TA\nend\n", 1, "expected an object name, found 'A.B'"},
        FaultCase{"ObjectWithoutEnd",
                  "object A: TA\n  Left = 1\n", 2, "expected 'end' of object 'A' (line 1), found the end of the resource"},
        FaultCase{"InnerEndOnly", "object A: TA\n  object B: TB\n  end\n", 3, "expected 'end' of object 'A' (line 1)"},
        FaultCase{"PropertyAfterAChild",
                  "object A: TA\n  object B: TB\n  end\n  Left = 1\nend\n", 4, "expected 'end' of object 'A' (line 1), found 'Left'"},
        FaultCase{"NestedTooDeep", NestedObjects(65), 65, "objects nested deeper than 64"},
        FaultCase{"SecondObject",
                  "object A: TA\nend\nobject B: TB\nend\n", 3, "unexpected text after the last 'end': 'object'"},
        FaultCase{"StringAfterTheEnd",
                  "object A: TA\nend\n\n'x'\n", 4, "unexpected text after the last 'end': a string"},
        // properties and their values
        FaultCase{"PropertyWithoutEquals", "object A: TA\n  Left 1\nend\n", 2, "expected '=' after 'Left', found '1'"},
        FaultCase{"PropertyWithoutValue",
                  "object A: TA\n  Left =\nend\n", 3, "expected a value for 'Left', found 'end'"},
        FaultCase{"BracketForAValue", "object A: TA\n  Left = ]\nend\n", 2, "expected a value for 'Left', found ']'"},
        FaultCase{"LongNameIsShortenedInTheMessage", "object A: TA\n  " + std::string(100, 'L') + " 1\nend\n", 2,
                  "expected '=' after '" + std::string(40, 'L') + "...', found '1'"},
        FaultCase{"SetWithoutComma",
                  "object A: TA\n  S = [akLeft akTop]\nend\n", 2, "expected ',' or ']' in the set of 'S', found 'akTop'"},
        FaultCase{"SetEndsAfterAComma", "object A: TA\n  S = [akLeft,]\nend\n", 2, "expected a set member, found ']'"},
        FaultCase{"NumberInASet", "object A: TA\n  S = [1]\nend\n", 2, "expected a set member, found '1'"},
        FaultCase{"SetEndsAtTheResourceEnd",
                  "object A: TA\n  S = [akLeft,\n", 2, "expected a set member, found the end of the resource"},
        FaultCase{"NumberInAList",
                  "object A: TA\n  L = (\n    'a'\n    1)\nend\n", 4, "expected a string or ')' in the list of 'L', found '1'"},
        FaultCase{"ListEndsAtTheResourceEnd",
                  "object A: TA\n  L = (\n    'a'\n", 3, "expected a string or ')' in the list of 'L', found the end"}),
    CaseName<FaultCase>);

TEST(DfmReadErrorTest, IsAnExceptionOfTheClassLibrary)
{
    // "object" alone is an incomplete resource, and its EReadError must also be catchable as the
    // class library's Exception.
    EXPECT_THROW(ParseDfm("object", "Unit1.dfm"), Exception);
}

} // namespace
