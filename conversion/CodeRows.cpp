// One list of the code table: rows as they were stored, empty text outside them.
#include "conversion/CodeRows.h"

#include <utility>

TCodeRows::TCodeRows(std::vector<std::string> rows) : rows_(std::move(rows)) {}
