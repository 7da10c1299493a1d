/*
 * Splits comma-separated text into rows of cells and turns single cells into numbers. Cells are
 * copied as strings, so the table does not depend on the source text. Failure is quiet here: a
 * place outside the table reads as empty text, which both parsers refuse, and the caller decides
 * what that means.
 */
#include "games/brisko/tables/TextTable.h"

#include <charconv>
#include <cmath>

namespace helvon::brisko {

// Replaces the rows of an earlier read. The text "a,b" with a newline after it gives two rows: one
// with a and b, and one with a single empty cell.
const std::vector<TableRow>& TextTable::StartRead(std::string_view text) {
    rows_.clear();
    size_t lineStart = 0;
    while (true) {
        const size_t lineEnd = text.find('\n', lineStart);
        const std::string_view line =
            text.substr(lineStart, lineEnd == std::string_view::npos ? text.npos : lineEnd - lineStart);
        TableRow& row = rows_.emplace_back();
        size_t cellStart = 0;
        while (true) {
            const size_t comma = line.find(',', cellStart);
            std::string_view cell = line.substr(cellStart, comma == line.npos ? line.npos : comma - cellStart);
            cell = cell.substr(0, cell.find('\r'));
            row.emplace_back(cell);
            if (comma == line.npos) break;
            cellStart = comma + 1;
        }
        if (lineEnd == std::string_view::npos) break;
        lineStart = lineEnd + 1;
    }
    return rows_;
}

std::string TextTable::GetDataByRowAndCol(int nRow, int nCol) const {
    if (nRow < 0 || nRow >= RowCount()) return {};
    const TableRow& row = rows_[static_cast<size_t>(nRow)];
    if (nCol < 0 || nCol >= static_cast<int>(row.size())) return {};
    return row[static_cast<size_t>(nCol)];
}

std::optional<int> ParseInteger(std::string_view cell) {
    // from_chars takes no leading plus sign, so it is removed first.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The end must be reached, so "12a" and "12 " give nothing; a number too large for an int is
    // refused by the error code.
    if (cell.empty() || error != std::errc{} || end != cell.data() + cell.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseDecimal(std::string_view cell) {
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    float value = 0;
    // The fixed format stops at an exponent, so "1e3" is refused. "inf" and "nan" would parse,
    // hence the test for a finite value.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value, std::chars_format::fixed);
    if (cell.empty() || error != std::errc{} || end != cell.data() + cell.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace helvon::brisko
