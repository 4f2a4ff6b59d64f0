// Splits a form resource's text notation into tokens: names, integers, strings
// and the punctuation between them. It knows nothing of objects or properties.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class TDfmTokenKind { Identifier, Integer, String, Symbol, EndOfInput };

struct TDfmToken {
    TDfmTokenKind kind = TDfmTokenKind::EndOfInput;
    // Identifier: as written, a dotted name in one piece ("Font.Height").
    // Integer: as written. Symbol: its one character.
    // String: UTF-8, with quotes, doubled apostrophes and #codes resolved and
    // adjacent pieces ('a'#39'b') joined; a '+' between strings is a Symbol.
    std::string text;
    std::int64_t integer = 0;
    int line = 1;  // 1-based; for EndOfInput, the line of the last token
};

class TDfmTokenizer {
public:
    // Throws EReadError, naming the line, when the source is not well-formed UTF-8.
    // A leading byte-order mark is skipped.
    TDfmTokenizer(std::string_view utf8Source, std::string_view resourceName);

    // The next token, or EndOfInput once the source is used up. Throws EReadError
    // on anything the notation does not have.
    TDfmToken Next();

    // Raises the reader's error for a fault at line, naming this resource.
    [[noreturn]] void Fail(int line, std::string_view what) const;

private:
    void CheckUtf8() const;
    void SkipWhitespace();
    TDfmToken ReadIdentifier();
    TDfmToken ReadInteger();
    TDfmToken ReadString();
    void ReadQuotedPiece(std::string& text);
    void ReadCharacterCode(std::string& text);
    TDfmToken ReadSymbol();
    char Peek(std::size_t ahead = 0) const;  // '\0' past the end

    std::string_view source_;
    std::string resourceName_;
    std::size_t position_ = 0;
    int line_ = 1;
    int lastTokenLine_ = 1;
};

// A short ASCII text between apostrophes for an error message; long ones are cut.
std::string Quoted(std::string_view text);

// How a token reads in an error message: "'Caption'", "a string", "the end of the resource".
std::string DescribeToken(const TDfmToken& token);
