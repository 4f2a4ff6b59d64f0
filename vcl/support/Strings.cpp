// TStrings: the line list behind a memo.
#include "vcl/support/Strings.h"

std::string TStrings::Strings(int index) const
{
    // Out-of-range indexes, negative ones included, give empty text instead of failing.
    if (index < 0 || index >= Count()) {
        return {};
    }
    return lines_[static_cast<std::size_t>(index)];
}

void TStrings::Add(std::string line)
{
    lines_.push_back(std::move(line));
    // Each change calls Changed, so OnChange runs even when Clear empties an already empty list.
    Changed();
}

void TStrings::Clear()
{
    lines_.clear();
    Changed();
}

void TStrings::Assign(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    Changed();
}

std::string TStrings::Text() const
{
    std::string text;
    for (const auto& line : lines_) {
        text += line;
        // Every line gets CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n", and an empty
        // list gives "".
        text += "\r\n";
    }
    return text;
}

void TStrings::Changed()
{
    if (OnChange) {
        OnChange();
    }
}
