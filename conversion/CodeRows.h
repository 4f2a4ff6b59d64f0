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

    const std::string& operator[](std::ptrdiff_t row) const noexcept;
    std::ptrdiff_t Count() const noexcept;

private:
    std::vector<std::string> rows_;
};
