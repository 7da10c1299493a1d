#pragma once

// The tuning tables of the puzzle: comma-separated text, one row a line, no quoting. Row 0 is a header.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace helvon::brisko {

using TableRow = std::vector<std::string>;

class TextTable {
public:
    TextTable() = default;
    explicit TextTable(std::string_view text) { StartRead(text); }

    // Every line is a row, an empty last one too; a cell ends at its first carriage return.
    const std::vector<TableRow>& StartRead(std::string_view text);

    // Counted over all rows, header included; the empty text outside the table.
    std::string GetDataByRowAndCol(int nRow, int nCol) const;

    const std::vector<TableRow>& Rows() const { return rows_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<TableRow> rows_;
};

// The whole cell as a plain decimal integer, or nothing.
std::optional<int> ParseInteger(std::string_view cell);
// The whole cell as a decimal number with a point, or nothing.
std::optional<float> ParseDecimal(std::string_view cell);

// A table that the game cannot run without; the message names the table and what is wrong with it.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace helvon::brisko
