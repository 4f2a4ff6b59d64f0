// The tokens of the form resource's text notation, read from UTF-8 in one pass:
// every byte is looked at a bounded number of times, so large inputs stay linear.
#include "vcl/streaming/DfmTokenizer.h"

#include "vcl/streaming/DfmTree.h"
#include "vcl/support/Utf8.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The only punctuation the notation has; a byte that starts no other token and is not one of these
// fails in ReadSymbol.
constexpr std::string_view Symbols = "=:[](),+";
// Quoted keeps at most this many bytes and marks a cut with "...", so that one huge token cannot
// swamp an error message.
constexpr std::size_t MaxQuotedLength = 40;
// ReadCharacterCode stops growing a code once it passes this value, and IsUnicodeScalar then
// rejects it.
constexpr char32_t CodePointLimit = 0x10FFFF;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Only ASCII letters and '_' start a name, so a non-ASCII byte outside a string is reported as an
// unexpected byte.
bool IsIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || IsDigit(c);
}

// The value of c as a digit of base 10 or 16, or -1 when it is none.
int DigitValue(char c, int base)
{
    if (IsDigit(c)) {
        return c - '0';
    }
    if (base == 16 && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (base == 16 && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Two upper-case hex digits of the byte: 0xE9 gives the high nibble 14 ('E') and the low nibble 9,
// making "0xE9".
std::string HexByte(char c)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    return {'0', 'x', digits[byte >> 4], digits[byte & 0x0F]};
}

} // namespace

// Apostrophes inside text are not doubled; a 45-byte text keeps its first 40 bytes followed by
// "...".
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    quoted += text.substr(0, MaxQuotedLength);
    if (text.size() > MaxQuotedLength) {
        quoted += "...";
    }
    quoted += '\'';
    return quoted;
}

// A string is named only by its kind, because its text has already been resolved and may be long.
std::string DescribeToken(const TDfmToken& token)
{
    switch (token.kind) {
    case TDfmTokenKind::String:
        return "a string";
    case TDfmTokenKind::EndOfInput:
        return "the end of the resource";
    default:
        return Quoted(token.text);
    }
}

// The whole source is checked before any token is read, so a bad byte fails here even when it lies
// past a syntax error; skipping the mark leaves line_ at 1.
TDfmTokenizer::TDfmTokenizer(std::string_view utf8Source, std::string_view resourceName)
    : source_(utf8Source), resourceName_(resourceName)
{
    CheckUtf8();
    if (source_.starts_with(ByteOrderMark)) {
        position_ = ByteOrderMark.size();
    }
}

void TDfmTokenizer::Fail(int line, std::string_view what) const
{
    throw EReadError(resourceName_, line, what);
}

void TDfmTokenizer::CheckUtf8() const
{
    const std::size_t bad = FindInvalidUtf8(source_);
    if (bad != std::string_view::npos) {
        const auto newlines = std::count(source_.begin(), source_.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
        Fail(static_cast<int>(newlines) + 1, "byte " + HexByte(source_[bad]) + " is not valid UTF-8");
    }
}

char TDfmTokenizer::Peek(std::size_t ahead) const
{
    // None of the character tests accepts '\0', so every scanning loop stops at the end without a
    // bounds check of its own.
    return position_ + ahead < source_.size() ? source_[position_ + ahead] : '\0';
}

TDfmToken TDfmTokenizer::Next()
{
    SkipWhitespace();
    if (position_ >= source_.size()) {
        return {TDfmTokenKind::EndOfInput, {}, 0, lastTokenLine_};
    }
    // This is set only when a token starts, so EndOfInput names the last token's line, not that of
    // trailing blank lines.
    lastTokenLine_ = line_;
    const char c = Peek();
    if (IsIdentifierStart(c)) {
        return ReadIdentifier();
    }
    // A '-' starts a number only when a digit follows; "-x" goes on to ReadSymbol and fails there,
    // because '-' is not a symbol.
    if (IsDigit(c) || (c == '-' && IsDigit(Peek(1)))) {
        return ReadInteger();
    }
    if (c == '\'' || c == '#') {
        return ReadString();
    }
    return ReadSymbol();
}

void TDfmTokenizer::SkipWhitespace()
{
    for (char c = Peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = Peek()) {
        // Only '\n' counts as a new line, so "\r\n" counts once and a lone '\r' does not count.
        line_ += c == '\n' ? 1 : 0;
        ++position_;
    }
}

TDfmToken TDfmTokenizer::ReadIdentifier()
{
    const std::size_t start = position_;
    for (;;) {
        while (IsIdentifierPart(Peek())) {
            ++position_;
        }
        // A dot joins the name only when a name start follows it: "Font.Height" stays one token,
        // while in "Font.1" the dot ends the name and then fails as an unexpected character.
        if (Peek() != '.' || !IsIdentifierStart(Peek(1))) {
            break;
        }
        ++position_;
    }
    return {TDfmTokenKind::Identifier, std::string(source_.substr(start, position_ - start)), 0, line_};
}

TDfmToken TDfmTokenizer::ReadInteger()
{
    const std::size_t start = position_;
    position_ += Peek() == '-' ? 1 : 0;
    while (IsDigit(Peek())) {
        ++position_;
    }
    const std::size_t digitsEnd = position_;
    // A number runs on into letters or a fraction only by mistake: take them in
    // so that the message shows the whole of what was written.
    while (IsIdentifierPart(Peek()) || Peek() == '.') {
        ++position_;
    }
    const std::string_view written = source_.substr(start, position_ - start);
    // "12px" and "1.5" are both taken in whole and rejected; only an unbroken run of digits, with
    // an optional leading '-', gets past this check.
    if (position_ != digitsEnd) {
        Fail(line_, "bad number " + Quoted(written));
    }
    std::int64_t value = 0;
    // from_chars accepts the leading '-'; a value outside 64 bits, such as 9223372036854775808,
    // fails here.
    if (std::from_chars(written.data(), written.data() + written.size(), value).ec != std::errc{}) {
        Fail(line_, "integer " + Quoted(written) + " out of range");
    }
    return {TDfmTokenKind::Integer, std::string(written), value, line_};
}

TDfmToken TDfmTokenizer::ReadString()
{
    TDfmToken token{TDfmTokenKind::String, {}, 0, line_};
    // Pieces join only when they touch; whitespace ends the token, so 'a' 'b' is two string
    // tokens.
    for (char c = Peek(); c == '\'' || c == '#'; c = Peek()) {
        if (c == '\'') {
            ReadQuotedPiece(token.text);
        } else {
            ReadCharacterCode(token.text);
        }
    }
    return token;
}

void TDfmTokenizer::ReadQuotedPiece(std::string& text)
{
    ++position_;
    for (;;) {
        // A string never spans lines: a long one is split into pieces joined by '+'.
        const std::size_t close = source_.find_first_of("'\r\n", position_);
        // A line break or the end of the source before the closing apostrophe fails, which keeps
        // every string within one line.
        if (close == std::string_view::npos || source_[close] != '\'') {
            Fail(line_, "unterminated string");
        }
        text += source_.substr(position_, close - position_);
        position_ = close + 1;
        // For 'it''s', the first pass takes "it" and sees a second apostrophe, so it adds one
        // apostrophe and goes on; it then takes "s" and returns with "it's".
        if (Peek() != '\'') {
            return;
        }
        text += '\'';
        ++position_;
    }
}

void TDfmTokenizer::ReadCharacterCode(std::string& text)
{
    const std::size_t start = position_++;
    // "#39" reads in base 10 and "#$27" in base 16; both give code 39.
    const int base = Peek() == '$' ? 16 : 10;
    position_ += base == 16 ? 1 : 0;
    const std::size_t digitsStart = position_;
    char32_t code = 0;
    for (int digit = DigitValue(Peek(), base); digit >= 0; digit = DigitValue(Peek(), base)) {
        // Past the limit the value only has to stay past it, not grow without bound.
        code = code > CodePointLimit ? code : code * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
        ++position_;
    }
    // A '#' or "#$" with no digits fails, as does any value that IsUnicodeScalar rejects.
    if (position_ == digitsStart || !IsUnicodeScalar(code)) {
        Fail(line_, "bad character code " + Quoted(source_.substr(start, position_ - start)));
    }
    AppendUtf8(text, code);
}

TDfmToken TDfmTokenizer::ReadSymbol()
{
    const char c = Peek();
    if (Symbols.find(c) == std::string_view::npos) {
        // Printable ASCII is shown as the character itself; any other byte, including one that
        // starts UTF-8, is shown in hex.
        const bool printable = c > ' ' && c < '\x7F';
        Fail(line_, printable ? "unexpected character " + Quoted(std::string_view(&c, 1))
                              : "unexpected byte " + HexByte(c));
    }
    ++position_;
    return {TDfmTokenKind::Symbol, std::string(1, c), 0, line_};
}
