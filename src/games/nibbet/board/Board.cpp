/*
 * Fills, searches and serialises the grid of cell records. A fresh board is filled in three parts
 * that do not overlap, each cell drawn by RandomChess from the weights of a score band. Searches
 * change no cell: they collect records in the shared lists, and DFS also marks cells in
 * `visited_`, so ClearSameItemList has to run before a new group search. ChessToString and
 * StringToChess are each other's counterpart for kind and status.
 */
#include "games/nibbet/board/Board.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "games/nibbet/board/GameConfig.h"

namespace helvon::nibbet {
namespace {

// The three parts cover each cell once: 16 cells here, 9 in the 5x5 ring (row 1 and column 5) and
// 11 in the 6x6 ring (row 0 and column 0).
bool IsInner(int row, int column) {
    return row >= 2 && column >= 1 && column <= 4;
}
bool IsRing55(int row, int column) {
    return (row == 1 && column >= 1) || (column == 5 && row >= 1);
}
bool IsRing66(int row, int column) {
    return row == 0 || column == 0;
}

}  // namespace

template <class Visit>
void Board::ForEachCell(const Visit& visit) const {
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) visit(row, column);
}

AtlasType Board::RandomChess(int point) {
    // A point on a bound belongs to the higher band; one beyond the last bound draws from the last band.
    const std::vector<GameConfig::ChessRule>& rules = GameConfig::ChessRuleList();
    // A band carries the weights of its upper bound: 1500 points lie between 1000 and 3000 and use
    // the row of 3000. The first row is therefore never drawn from.
    const GameConfig::ChessRule* band = &rules.back();
    for (size_t i = 0; i + 1 < rules.size(); ++i)
        if (rules[i].AreaPoint <= point && point <= rules[i + 1].AreaPoint) band = &rules[i + 1];
    int total = 0;
    for (const int weight : band->Probability) total += weight;
    // Each weight is taken off the draw until it falls below zero. With the weights 40, 55, 0, 0,
    // 0, 0, 5 a draw of 60 leaves 20, then -35, which gives kind 2. A weight of 0 leaves the draw
    // as it is, so that kind is never picked.
    int draw = Random::Range(0, total);
    for (size_t kind = 0; kind < band->Probability.size(); ++kind) {
        draw -= band->Probability[kind];
        if (draw < 0) return static_cast<AtlasType>(kind + 1);
    }
    return AtlasType::Meat;
}

AtlasType Board::GenerateFixedChess(AtlasType kind, int eliminateCount) {
    // Filters out kinds without a table entry, for which RandomChessDic throws.
    if (kind == AtlasType::None || eliminateCount <= 0 || GroupOf(kind) == ChessType::None) return AtlasType::None;
    const GameConfig::RandomChessInfo& rule = GameConfig::RandomChessDic(kind);
    return eliminateCount >= rule.EliminateNum ? rule.EliminateType : AtlasType::None;
}

Area Board::OpenAreaPosition(bool isOpen55, bool isOpen66) {
    if (isOpen66) return {0, 0, 5, 5};
    if (isOpen55) return {1, 1, 5, 5};
    return {2, 1, 5, 4};
}

std::array<std::array<int, 8>, 2> Board::GetDirection(int row, int column) {
    // Clockwise, starting with the cell below; DFS visits neighbours in this order, which sets the
    // order of the group list.
    return {{{row + 1, row + 1, row, row - 1, row - 1, row - 1, row, row + 1},
             {column, column - 1, column - 1, column - 1, column, column + 1, column + 1, column + 1}}};
}

int Board::GetEffectByHit(int hit) {
    if (hit <= 0) return -1;
    for (const GameConfig::ChessHitEffect& band : GameConfig::ChessHitEffectCfgList())
        if (band.MinHit <= hit && hit <= band.MaxHit) return band.HitEffect;
    return -1;
}

// One bad cell rejects the whole text. Check for null before storing the result in `chessList`,
// which At dereferences unconditionally. The text carries no countdown, so a loaded pest starts
// with the full one.
std::shared_ptr<Board::Grid> Board::StringToChess(const std::string& chessInfoStr) {
    if (chessInfoStr.empty()) return nullptr;
    const std::vector<std::string> parts = Split(chessInfoStr, '|');
    if (parts.size() != kSize * kSize) return nullptr;
    auto grid = std::make_shared<Grid>();
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::vector<std::string> numbers = Split(parts[i], ',');
        if (numbers.size() != 2) return nullptr;
        const std::optional<int> kind = ParseInt(numbers[0]);
        const std::optional<int> status = ParseInt(numbers[1]);
        if (!kind || !status || *kind < 0 || *kind > 9 || *status < 0 || *status > 3) return nullptr;
        // An open cell always holds a piece: the refill of a move never reaches one that is empty from the start.
        if (*kind == 0 && *status == ChessInfo::Open) return nullptr;
        const int row = static_cast<int>(i) / kSize, column = static_cast<int>(i) % kSize;
        (*grid)[row][column] = std::make_shared<ChessInfo>(row, column, static_cast<AtlasType>(*kind), *status);
    }
    return grid;
}

Board::Grid& Board::GenerateChessboard() {
    Generate44Chessboard();
    Generate55Chessboard(GameConfig::Open55ChessBoard, ChessInfo::Preview);
    return Generate66Chessboard(GameConfig::Open55ChessBoard, ChessInfo::Hidden);
}

Board::Grid& Board::Generate44Chessboard() {
    // Zero points draw from the first band in use, so the opening cells hold only kinds 1, 2 and
    // 7.
    Fill(IsInner, 0, ChessInfo::Open);
    return *chessList;
}

Board::Grid& Board::Generate55Chessboard(int point, int status) {
    Fill(IsRing55, point, status);
    return *chessList;
}

Board::Grid& Board::Generate66Chessboard(int point, int status) {
    Fill(IsRing66, point, status);
    return *chessList;
}

void Board::Fill(bool (*inPart)(int row, int column), int point, int status) {
    ForEachCell([&](int row, int column) {
        if (inPart(row, column)) Put(row, column, std::make_shared<ChessInfo>(row, column, RandomChess(point), status));
    });
}

bool Board::IsOpenChess(int row, int column) const {
    const Cell cell = At(row, column);
    return cell && cell->IsOpen();
}

void Board::ClearSameItemList() {
    sameChessList.clear();
    visited_ = {};
}

void Board::DFS(int row, int column) {
    if (!IsOpenChess(row, column)) return;
    const AtlasType kind = At(row, column)->AtlasType;
    const auto around = GetDirection(row, column);
    for (size_t i = 0; i < 8; ++i) {
        const int r = around[0][i], c = around[1][i];
        if (!IsInside(r, c) || visited_[r][c] || !IsOpenChess(r, c) || At(r, c)->AtlasType != kind) continue;
        // The start cell is not marked up front: a matching neighbour finds it on the way back and
        // appends it. For a pair A and B, DFS(A) appends B and DFS(B) appends A. Marking before
        // the recursion is what ends it.
        visited_[r][c] = true;
        sameChessList.push_back(At(r, c));
        DFS(r, c);
    }
}

bool Board::HasChain(const Area& area) {
    for (int row = area.startRow; row <= area.endRow; ++row)
        for (int column = area.startColumn; column <= area.endColumn; ++column) {
            // Without a fresh list for each start cell, the sizes of separate pairs would add up
            // to a false chain.
            ClearSameItemList();
            DFS(row, column);
            if (sameChessList.size() > 2) {
                ClearSameItemList();
                return true;
            }
        }
    ClearSameItemList();
    return false;
}

// Appends without clearing, unlike FindAllPestChess, so results of several kinds can be gathered;
// call ClearAtlasChessList for a fresh list.
void Board::FindChess(AtlasType kind) {
    ForEachCell([&](int row, int column) {
        if (IsOpenChess(row, column) && At(row, column)->AtlasType == kind) atlasChessList.push_back(At(row, column));
    });
}

bool Board::IsChessTypeChess(ChessType group) const {
    bool found = false;
    ForEachCell([&](int row, int column) {
        found = found || (IsOpenChess(row, column) && At(row, column)->GetChessType() == group);
    });
    return found;
}

// Collects the pieces and removes none. `visited_` stays blank, so a DFS without another clear
// could list the same cells twice.
void Board::KillAllChessType(ChessType group) {
    ClearSameItemList();
    ForEachCell([&](int row, int column) {
        if (IsOpenChess(row, column) && At(row, column)->GetChessType() == group)
            sameChessList.push_back(At(row, column));
    });
}

void Board::FindAllPestChess(bool isMove) {
    pestChessList.clear();
    ForEachCell([&](int row, int column) {
        const Cell cell = At(row, column);
        // IsOpenChess comes first because it is also the null check for `cell`.
        if (IsOpenChess(row, column) && IsPest(cell->AtlasType) && (!isMove || cell->PestMovePath() == 0))
            pestChessList.push_back(cell);
    });
}

Board::Cell Board::FindPestMovePath(int row, int column) const {
    if (!IsInside(row, column)) return nullptr;
    std::vector<Cell> crops;
    const auto around = GetDirection(row, column);
    for (size_t i = 0; i < 8; ++i) {
        const Cell cell = At(around[0][i], around[1][i]);
        if (cell && IsCrop(cell->AtlasType) && cell->IsOpen()) crops.push_back(cell);
    }
    return crops.empty() ? nullptr : crops[static_cast<size_t>(Random::Range(0, static_cast<int>(crops.size())))];
}

std::string Board::ChessToString() const {
    std::string text;
    ForEachCell([&](int row, int column) {
        const Cell cell = At(row, column);
        if (!text.empty()) text += '|';
        text += cell ? fmt::format("{},{}", cell->ChessIcon(), cell->ChessStatus()) : "0,0";
    });
    return text;
}

}  // namespace helvon::nibbet
