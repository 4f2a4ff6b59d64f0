// One list of the code table (its keys or its characters), read by row from 0.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The rows are fixed when the list is made; nothing changes them afterwards.
// A row outside the list, past its end or below 0, reads as empty text: the
// conversion reads more rows than the table has.
class TCodeRows {
public:
    TCodeRows() = default;
    explicit TCodeRows(std::vector<std::string> rows);

    // Inline: every conversion reads the rows 0 to 99.
    const std::string& operator[](std::ptrdiff_t row) const noexcept
    {
        return row >= 0 && row < Count() ? rows_[static_cast<std::size_t>(row)] : emptyRow_;
    }
    std::ptrdiff_t Count() const noexcept { return static_cast<std::ptrdiff_t>(rows_.size()); }

private:
    static inline const std::string emptyRow_;
    std::vector<std::string> rows_;
};
