#pragma once

// Props won on the board: for reaching a score band, and for a chain of merges of some length. Each band rewards a
// limited number of times a calendar day, counted in a small save file of that day; a score band rewards once a game,
// and a chain whose band is used up today falls back to a shorter chain's band. The score and chain rewards are one
// body with two tables and two day files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/brisko/records/Grant.h"

namespace helvon::brisko {

class TextTable;
struct CurrentGamingData;

struct RewardBand {
    std::string key;  // Column 0 as written: the bound, and the key of the band's day counter.
    int bound = 0;
    std::vector<Grant> rewards[2];
    int weights[2] = {};
    int dailyCap = 0;
};

// A reward cell: "kind*count" or "kind*count*kind*count", kinds 1 hammer, 2 refresh, 3 bomb.
std::vector<Grant> ParseRewardCell(std::string_view cell);

class BandRewards {
public:
    enum class Kind { Score, Chain };

    // Throws a TableError naming `name` when a band is missing.
    BandRewards(Kind kind, const TextTable& table, std::string_view name);

    // The band of a score (1 to 8, between bounds, strictly) or of a chain length (1 to 3, from its bound up).
    std::optional<int> BandOf(int value) const;

protected:
    // What the player wins now, picked and counted but not yet granted; `today` names the day file.
    std::vector<Grant> ForScore(int score, CurrentGamingData& game, const std::string& today) const;
    std::vector<Grant> ForChain(int length, const std::string& today) const;

private:
    std::string DayFile(const std::string& today) const;
    // The band's counter, making the day's file when there is none; nothing when the file was just made.
    std::optional<int> Counter(const std::string& today, int band, bool& made) const;
    void Count(const std::string& today, int band, int counter) const;
    std::vector<Grant> Pick(int band) const;

    Kind kind_;
    std::vector<RewardBand> bands_;
};

// The score bands' rewards: a band rewards once a game.
class ScoreGivePropertyManager : public BandRewards {
public:
    ScoreGivePropertyManager(const TextTable& table, std::string_view name) : BandRewards(Kind::Score, table, name) {}

    std::vector<Grant> ScoreGiveProperty(int score, CurrentGamingData& game, const std::string& today) const {
        return ForScore(score, game, today);
    }
};

// The chains' rewards: a band used up today falls back to a shorter chain's.
class SeriesHitGivePropertyManager : public BandRewards {
public:
    SeriesHitGivePropertyManager(const TextTable& table, std::string_view name)
        : BandRewards(Kind::Chain, table, name) {}

    std::vector<Grant> SeriesHitTimesGiveProperty(int seriesHitTimes, const std::string& today) const {
        return ForChain(seriesHitTimes, today);
    }
};

}  // namespace helvon::brisko
