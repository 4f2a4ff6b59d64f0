// The code table: the keys "20" to "7e" and the printable ASCII characters they
// stand for, row by row; row r of Keys and row r of Chars belong together.
#pragma once

#include "conversion/CodeRows.h"

#include <string>
#include <vector>

// Read as table.Keys[row] and table.Chars[row]. The table checks nothing about
// its rows: whatever lines it is handed are its rows, exactly as they are.
class TCodeTable {
public:
    static constexpr int PrintableCount = 95;  // the codes 0x20 to 0x7E

    // The 95 rows made by rule: key "20" + r in lower-case hexadecimal, character 0x20 + r.
    TCodeTable();
    // The rows the window holds: line n of each list, without its line break, is row n.
    TCodeTable(std::vector<std::string> keyLines, std::vector<std::string> charLines);

    TCodeRows Keys;
    TCodeRows Chars;
};
