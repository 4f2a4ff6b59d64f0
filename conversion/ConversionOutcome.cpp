// The outcome of a conversion and the ways its caller reads it.
#include "conversion/ConversionOutcome.h"

#include <utility>

TConversionOutcome::TConversionOutcome(bool missingCharacter, TCellResults&& cellResults)
    : missingCharacter_(missingCharacter), cellResults_(std::move(cellResults))
{
}

TConversionOutcome TConversionOutcome::MissingCharacterFailure()
{
    // Every failure carries thirteen empty results, so the defaulted == finds any two failures
    // equal.
    return TConversionOutcome(true, TCellResults{});
}

TConversionOutcome TConversionOutcome::Converted(TCellResults&& cellResults)
{
    return TConversionOutcome(false, std::move(cellResults));
}

bool TConversionOutcome::MissingCharacter() const noexcept
{
    return missingCharacter_;
}

const std::string& TConversionOutcome::Message() const noexcept
{
    // Built once, on first use, so that the returned reference outlives the call.
    static const std::string missingCharacterMessage(MissingCharacterText);
    static const std::string noMessage;
    return missingCharacter_ ? missingCharacterMessage : noMessage;
}

std::span<const std::string> TConversionOutcome::CellResults() const noexcept
{
    // On the failure the stored results are hidden, even though they are all empty.
    if (missingCharacter_) {
        return {};
    }
    return cellResults_;
}

std::string TConversionOutcome::ConvertedText() const
{
    std::string text;
    // Empty results add nothing: results "A", "" and "B" join to "AB".
    for (const std::string& result : CellResults()) {
        text += result;
    }
    return text;
}
