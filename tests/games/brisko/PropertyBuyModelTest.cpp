/*
 * Checks the arithmetic of granting and buying props on plain records, without a scene or save
 * files. Grants go through UpdateProperty, which reports the props that hit their cap, and
 * purchases through the static methods of PropertyBuyModel. The purchase test keeps one record
 * from start to end, so each balance follows from the steps before it.
 */
#include "games/brisko/shop/PropertyBuyModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace helvon::brisko {
namespace {

using testing::IsEmpty;

BriskoTables Caps() {
    BriskoTables tables;
    tables.propertyMaxNumber = {
        {PropertyType::backLife, 9}, {PropertyType::hammer, 5}, {PropertyType::refresh, 5}, {PropertyType::bomb, 5}};
    return tables;
}

TEST(PropertyBuyModel, GrantsStopAtTheCapsAndSayWhich) {
    const BriskoTables tables = Caps();
    // Each case grants five hammers, id 2. Owning 3 would give 8 and is cut to 5; going from 0 to
    // exactly 5 loses nothing and is not reported; a record already at 7 is reported but not
    // lowered to the cap.
    for (auto [owned, after, capped] : {std::tuple{3, 5, true}, {5, 5, true}, {0, 5, false}, {7, 7, true}}) {
        GameDataManager record = GameDataManager::Fresh();
        record.hammerPropertyNumber = owned;
        const std::vector<int> tip = record.UpdateProperty({{2, 5}}, tables.propertyMaxNumber);
        EXPECT_EQ(record.hammerPropertyNumber, after) << owned;
        EXPECT_EQ(!tip.empty(), capped) << owned;
    }
    GameDataManager record = GameDataManager::Fresh();
    EXPECT_THAT(record.UpdateProperty({{0, 3}, {5, 1}, {8, 10}}, tables.propertyMaxNumber),
                IsEmpty());  // Not props: nothing moves.
    EXPECT_EQ(record.diamondsNumber, 0);
}

TEST(PropertyBuyModel, DiamondPurchasesPayWholeDiamondsAndLowerTheRechargedTotal) {
    const BriskoTables tables = Caps();
    GameDataManager record = GameDataManager::Fresh();
    const PropertyInfomation pack{.id = 8,
                                  .name = "Diamonds",
                                  .configureSoldNumber = 60,
                                  .configureRechargeOrPropertyType = ConfigureRechargeOrPropertyType::Recharge};
    std::vector<int> capped;
    PropertyBuyModel::CreditPurchase(record, pack, tables, capped);
    EXPECT_EQ(record.diamondsNumber, 60);
    EXPECT_EQ(record.totalRechargeDiamondsNumber, 60);

    const PropertyInfomation bomb{.id = 4, .name = "Bomb", .configureSoldNumber = 1, .configureSoldUnitPrice = 2.5F};
    // The cut comes before the multiplication: 2.5 becomes 2, and 8 bombs cost 16, not 20.
    EXPECT_EQ(PropertyBuyModel::DiamondPrice(bomb, 8), 16);  // The unit price is cut to whole diamonds.
    EXPECT_TRUE(PropertyBuyModel::BuyWithDiamonds(record, bomb, 5, tables, capped));
    EXPECT_EQ(record.bombPropertyNumber, 5);
    EXPECT_EQ(record.diamondsNumber, 50);
    EXPECT_EQ(record.totalRechargeDiamondsNumber, 50);
    // Five bombs are owned, so one more passes the cap of 5; five hammers on top of none reach it
    // exactly, which is allowed.
    EXPECT_FALSE(PropertyBuyModel::WithinCap(record, 4, 1, tables));
    EXPECT_TRUE(PropertyBuyModel::WithinCap(record, 2, 5, tables));

    // Costs 51 with 50 diamonds in hand. A refused purchase must leave both the diamonds and the
    // props untouched.
    const PropertyInfomation dear{.id = 2, .name = "Hammer", .configureSoldNumber = 1, .configureSoldUnitPrice = 51};
    EXPECT_FALSE(PropertyBuyModel::BuyWithDiamonds(record, dear, 1, tables, capped));
    EXPECT_EQ(record.diamondsNumber, 50);
    EXPECT_EQ(record.hammerPropertyNumber, 0);

    record.diamondsNumber = 100;  // Diamonds that were not recharged, from a card or a gift.
    EXPECT_TRUE(PropertyBuyModel::BuyWithDiamonds(record, bomb, 2, tables, capped));
    // Two bombs cost 4, which takes the total from 50 to 46 although there are more diamonds than
    // that. The next purchase costs 51 and brings it to -5: the total is not stopped at zero.
    EXPECT_EQ(record.totalRechargeDiamondsNumber, 46);
    EXPECT_TRUE(PropertyBuyModel::BuyWithDiamonds(record, dear, 1, tables, capped));
    EXPECT_EQ(record.totalRechargeDiamondsNumber, -5);
}

}  // namespace
}  // namespace helvon::brisko
