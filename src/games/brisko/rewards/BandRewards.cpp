/*
 * Reads a reward table into bands and decides which grants a score or a chain wins today. A call
 * finds the band, reads its counter in the day file, compares it with the cap, counts the win and
 * then picks one of two reward cells. Counter has to run before Count, because it makes the file
 * that Count opens. The caller gives out the returned grants.
 */
#include "games/brisko/rewards/BandRewards.h"

#include "engine/core/Log.h"
#include "games/brisko/records/CurrentGamingData.h"
#include "games/brisko/tables/CreateRateTable.h"
#include "games/brisko/tables/TextTable.h"
#include "platform/SaveData.h"

namespace helvon::brisko {
namespace {

constexpr const char* kKeyPrefix = "timesTagPrefix";
constexpr int kUsedUp = 10000;

// Keeps empty parts, so n stars give n + 1 parts, and an empty cell gives one empty part. The
// parts are views into the cell.
std::vector<std::string_view> SplitStars(std::string_view cell) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t star = cell.find('*', start);
        parts.push_back(cell.substr(start, star == cell.npos ? cell.npos : star - start));
        if (star == cell.npos) return parts;
        start = star + 1;
    }
}

}  // namespace

// "2*5" gives five of item 3. An unreadable pair still adds a default Grant, so the list keeps one
// entry for each pair.
std::vector<Grant> ParseRewardCell(std::string_view cell) {
    const std::vector<std::string_view> parts = SplitStars(cell);
    // Other sizes give no grants; an odd one would also make parts[pair + 1] run past the end.
    if (parts.size() != 2 && parts.size() != 4) return {};
    std::vector<Grant> grants;
    for (size_t pair = 0; pair < parts.size(); pair += 2) {
        const auto kind = ParseInteger(parts[pair]);
        const auto count = ParseInteger(parts[pair + 1]);
        // Kinds 1 to 3 are the hammer, the refresh and the bomb, whose item ids follow the revive's.
        if (kind && count && *kind >= 1 && *kind <= 3)
            grants.push_back({*kind + 1, *count});
        else
            grants.push_back({});
    }
    return grants;
}

BandRewards::BandRewards(Kind kind, const TextTable& table, std::string_view name) : kind_(kind) {
    const int rows = kind == Kind::Score ? 8 : 3;
    // Row 0 is the header, so 8 bands need a RowCount of at least 9.
    if (table.RowCount() <= rows)
        throw TableError(fmt::format("The table {} needs {} rows after its header", name, rows));
    for (int row = 1; row <= rows; ++row) {
        const auto cell = [&](int column) { return table.GetDataByRowAndCol(row, column); };
        const auto bound = ParseInteger(cell(0));
        const auto a = ParseDecimal(cell(3));
        const auto b = ParseDecimal(cell(4));
        const auto cap = ParseInteger(cell(5));
        if (!bound || !a || !b || !cap)
            throw TableError(fmt::format("The table {} has an unreadable row {}", name, row));
        // Rates become whole hundredths with the rest cut off: 0.25 gives a weight of 25.
        bands_.push_back({.key = cell(0),
                          .bound = *bound,
                          .rewards = {ParseRewardCell(cell(1)), ParseRewardCell(cell(2))},
                          .weights = {static_cast<int>(*a * 100.0F), static_cast<int>(*b * 100.0F)},
                          .dailyCap = *cap});
    }
}

// Both searches rely on bounds that rise from row to row. If the first score bounds are 100 and
// 200, 150 is band 1 and exactly 200 is in no band; if the first chain bounds are 3 and 5, 4 is
// band 1 and 5 is band 2.
std::optional<int> BandRewards::BandOf(int value) const {
    const int count = static_cast<int>(bands_.size());
    if (kind_ == Kind::Score) {
        for (int band = 1; band < count; ++band)
            if (bands_[band - 1].bound < value && value < bands_[band].bound) return band;
        if (value > bands_.back().bound) return count;
        return std::nullopt;
    }
    for (int band = count; band >= 1; --band)
        if (value >= bands_[band - 1].bound) return band;
    return std::nullopt;
}

std::string BandRewards::DayFile(const std::string& today) const {
    return today + (kind_ == Kind::Score ? "t4.txt" : "s2.txt");
}

// A missing file is taken as the first call of the day: the counters are written as 0 and `made`
// tells the caller so. A failed write is logged, and the answer is still 0.
std::optional<int> BandRewards::Counter(const std::string& today, int band, bool& made) const {
    made = false;
    if (!SaveDataFile::Exists(DayFile(today))) {
        SaveDataFile file = SaveDataFile::Blank(DayFile(today));
        for (const RewardBand& each : bands_) file.Set(kKeyPrefix + each.key, 0);
        try {
            file.Save();
        } catch (const std::exception& error) {
            Log::Error("The day file {} could not be written: {}", DayFile(today), error.what());
        }
        made = true;
        return 0;
    }
    return SaveDataFile::Open(DayFile(today)).GetInt(kKeyPrefix + bands_[static_cast<size_t>(band - 1)].key);
}

void BandRewards::Count(const std::string& today, int band, int counter) const {
    SaveDataFile file = SaveDataFile::Open(DayFile(today));
    file.Set(kKeyPrefix + bands_[static_cast<size_t>(band - 1)].key, counter);
    try {
        file.Save();
    } catch (const std::exception& error) {
        Log::Error("The day file {} could not be written: {}", DayFile(today), error.what());
    }
}

std::vector<Grant> BandRewards::Pick(int band) const {
    const RewardBand& row = bands_[static_cast<size_t>(band - 1)];
    return row.rewards[RandomNumberByRate::rand(row.weights, 2, 100)];
}

std::vector<Grant> BandRewards::ForScore(int score, CurrentGamingData& game, const std::string& today) const {
    const std::optional<int> band = BandOf(score);
    // A score in no band still makes the day file, so that a later call today finds it and heeds
    // the game's reached flags.
    if (!band) {
        bool made = false;
        if (!SaveDataFile::Exists(DayFile(today))) Counter(today, 1, made);
        return {};
    }
    bool made = false;
    int counter = *Counter(today, *band, made);
    // A band rewards once a game; a day file made just now knows nothing of that.
    if (!made && game.ScoreGivePropertyReach(*band)) counter = kUsedUp;
    // With a cap of 3, counters 0, 1 and 2 pay and 3 does not; kUsedUp reaches any cap up to
    // 10000.
    if (counter >= bands_[static_cast<size_t>(*band - 1)].dailyCap) return {};
    Count(today, *band, counter + 1);
    game.ScoreGivePropertyReach(*band) = true;
    return Pick(*band);
}

std::vector<Grant> BandRewards::ForChain(int length, const std::string& today) const {
    // Shortens the chain by one until a band has rewards left. With bounds 3, 5 and 7 and band 2
    // used up, a chain of 6 tries 6 and 5 in band 2, then band 1 at 4.
    for (int s = length; s >= bands_.front().bound; --s) {
        const std::optional<int> band = BandOf(s);
        if (!band) return {};
        bool made = false;
        const int counter = *Counter(today, *band, made);
        if (counter < bands_[static_cast<size_t>(*band - 1)].dailyCap) {
            Count(today, *band, counter + 1);
            return Pick(*band);
        }
    }
    return {};
}

}  // namespace helvon::brisko
