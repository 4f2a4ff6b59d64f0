// One list of the code table: rows as they were stored, empty text outside them.
#include "conversion/CodeRows.h"

#include <utility>

TCodeRows::TCodeRows(std::vector<std::string> rows) : rows_(std::move(rows)) {}

const std::string& TCodeRows::operator[](std::ptrdiff_t row) const noexcept
{
    static const std::string emptyRow;
    if (row < 0 || row >= Count()) {
        return emptyRow;
    }
    return rows_[static_cast<std::size_t>(row)];
}

std::ptrdiff_t TCodeRows::Count() const noexcept
{
    return static_cast<std::ptrdiff_t>(rows_.size());
}
