// What a conversion of the thirteen cells gives: the missing-character failure,
// or the thirteen cell results in cell order.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The failure is a value to inspect, not an exception:
//     if (outcome.MissingCharacter()) show outcome.Message();
//     else for (const std::string& result : outcome.CellResults()) append result;
class TConversionOutcome {
public:
    static constexpr std::size_t CellCount = 13;
    using TCellResults = std::array<std::string, CellCount>;

    // "どこか一文字不足" in code page 932.
    static constexpr std::string_view MissingCharacterText =
        "\x82\xC7\x82\xB1\x82\xA9\x88\xEA\x95\xB6\x8E\x9A\x95\x73\x91\xAB";
    // "■" in code page 932: the result of a two-byte cell that names no character.
    static constexpr std::string_view NoCharacterMark = "\x81\xA1";

    static TConversionOutcome MissingCharacterFailure();
    static TConversionOutcome Converted(TCellResults&& cellResults);

    // Whether some cell held exactly one character, so that nothing was converted.
    bool MissingCharacter() const noexcept;
    // The failure's message; empty text when the conversion succeeded.
    const std::string& Message() const noexcept;
    // The thirteen cell results, cell 1 first; none at all on the failure.
    std::span<const std::string> CellResults() const noexcept;
    // The cell results joined in order, at most 26 bytes; empty on the failure.
    std::string ConvertedText() const;

    bool operator==(const TConversionOutcome&) const = default;

private:
    TConversionOutcome(bool missingCharacter, TCellResults&& cellResults);

    bool missingCharacter_;
    TCellResults cellResults_;
};
