/*
 * Builds the whole set of tables in one pass from texts that the source returns by name. Shop rows
 * go through ReadShop first, and Read then splits them into item names and rows on sale. An
 * unreadable shop row is logged and dropped, while a missing cap throws and ends the load.
 */
#include "games/brisko/tables/BriskoTables.h"

#include "engine/core/Log.h"
#include "games/brisko/tables/TextTable.h"

namespace helvon::brisko {

namespace {

std::vector<PropertyInfomation> ReadShop(const TextTable& table) {
    std::vector<PropertyInfomation> rows;
    for (int row = 1; row < table.RowCount(); ++row) {
        // A newline at the end of the text leaves a last row with one empty cell; it is passed
        // over here without an error in the log.
        if (table.Rows()[static_cast<size_t>(row)].size() <= 2) continue;
        const auto cell = [&](int column) { return table.GetDataByRowAndCol(row, column); };
        const std::string kind = cell(1);
        const int id = ParseInteger(cell(0)).value_or(0);
        PropertyInfomation item{.id = id, .propertyType = GetPropertyTypeById(id), .name = cell(2)};
        if (kind == "充值") item.configureRechargeOrPropertyType = ConfigureRechargeOrPropertyType::Recharge;
        // The sold number of such a row stays 0, by which Read knows to take the name and keep the
        // row out of the shop.
        if (kind != "道具" && kind != "充值") {
            rows.push_back(item);  // Registers its name only.
            continue;
        }
        const auto count = ParseInteger(cell(3));
        const auto price = ParseDecimal(cell(5));
        // A diamond row gets 0 without a look at cell 6, so the check below refuses only paid rows
        // for a bad recharge number.
        const auto recharge = item.IsRecharge() ? ParseInteger(cell(6)) : std::optional(0);
        // A price of 0 passes but a count of 0 does not: Read takes a count above 0 as the sign of
        // a row on sale.
        if (item.id < 1 || item.id > 8 || !count || *count <= 0 || !price || *price < 0 || !recharge) {
            Log::Error("The table BriskoShop has an unreadable row {}; it is skipped", row);
            continue;
        }
        item.configureSoldNumber = *count;
        item.configureSoldMonetaryUnit = cell(4);
        item.configureSoldUnitPrice = *price;
        item.RechargeId = *recharge;
        if (item.IsRecharge()) item.OrderId = cell(7);
        rows.push_back(item);
    }
    return rows;
}

}  // namespace

BriskoTables BriskoTables::Read(const Source& source) {
    BriskoTables tables{.scores = ScoreTable::Read(TextTable(source("BriskoScore")), "BriskoScore"),
                        .rates = CreateRateTable::Read(TextTable(source("BriskoCreateRate")), "BriskoCreateRate")};
    for (PropertyInfomation& row : ReadShop(TextTable(source("BriskoShop")))) {
        // The first row of an id gives the name. It is copied before the row is moved into the
        // shop list, which may leave the row's strings empty.
        if (row.id >= 1 && row.id <= 8 && tables.propertyIdToNameDic[static_cast<size_t>(row.id)].empty())
            tables.propertyIdToNameDic[static_cast<size_t>(row.id)] = row.name;
        if (row.configureSoldNumber > 0) tables.shop.push_back(std::move(row));
    }
    const TextTable caps(source("BriskoPropertyMaxNumber"));
    for (int id = 1; id <= 4; ++id) {
        // The caps stand side by side in the row after the header, so item 3 has its cap in cell
        // 2. A missing row or cell reads as empty text, gives no number and throws.
        const auto cap = ParseInteger(caps.GetDataByRowAndCol(1, id - 1));
        if (!cap) throw TableError(fmt::format("The table BriskoPropertyMaxNumber lacks the cap of item {}", id));
        tables.propertyMaxNumber[GetPropertyTypeById(id)] = *cap;
        tables.propertyIdToMaxNumber[static_cast<size_t>(id)] = *cap;
    }
    tables.scoreGivePropertyManager = std::make_shared<ScoreGivePropertyManager>(
        TextTable(source("BriskoScoreGiveProperty")), "BriskoScoreGiveProperty");
    tables.seriesHitGivePropertyManager = std::make_shared<SeriesHitGivePropertyManager>(
        TextTable(source("BriskoSeriesHitGiveProperty")), "BriskoSeriesHitGiveProperty");
    tables.cards = MonthlyCardManager::ReadCardTable(TextTable(source("BriskoMonthlyCard")));
    tables.welfare = WelfareManager::ReadWelfareTable(TextTable(source("BriskoWelfare")));
    return tables;
}

// The pointer leads into `cards` and holds only while that list stays unchanged.
const CardRow* BriskoTables::Card(int id) const {
    for (const CardRow& card : cards)
        if (card.id == id) return &card;
    return nullptr;
}

}  // namespace helvon::brisko
