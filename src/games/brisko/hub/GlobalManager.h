#pragma once

// The hub of the puzzle: one object that outlives the menu and board scenes. It holds the player record and the
// tables, takes the account, sells through the store and hears the SDK's answers. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "games/brisko/cards/TimeManager.h"
#include "games/brisko/hub/InterfaceWithOut.h"
#include "games/brisko/records/GameDataManager.h"
#include "games/brisko/records/KeepFileManager.h"
#include "games/brisko/tables/BriskoTables.h"
#include "games/common/StoreConnector.h"

namespace helvon {
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::brisko {

class AudioSourceManager;
class PropertyManager;
class RandomManager;
class ReadCreateRateTextAsset;
class ReadMonthlyCardTextAsset;
class ReadPropertyMaxNumberTextAsset;
class ReadScoreGivePropertyTextAsset;
class ReadScoreTextAsset;
class ReadSeriesHitGivePropertyTextAsset;
class ReadShoppingTextAsset;
class ReadTextAsset;
class ReadWelfareTextAsset;
class TResourcesManager;
struct TGridsManager;

class GlobalManager : public Component {
public:
    // Null before the hub's scene has loaded.
    static GlobalManager* Instance();

    GameDataManager& Record() { return gameDataManager; }
    const BriskoTables& Tables() const { return *tables_; }
    void SaveRecord() const;

    void InitGameDataForNewStart();
    void InitGameDataForResume(const CurrentGamingData& saved);
    // The board takes presses on its frame only while started; a window of props won holds it.
    void StartOrPauseGame(bool b);
    bool IsStartOrPauseGame() const { return IsStartOrPause; }
    void LoadScene(const std::string& name);

    // Asks the store for a paid row, which waits in place of any other; the goods come with the store's success answer.
    // Every purchase answer, success or failure, leaves nothing waiting.
    void SendPurchase(const PropertyInfomation& row);
    // The store's request for a paid row: its recharge number and product code, for this player.
    Purchase SDKRecharge(int rechargeId, const std::string& orderId) const;
    void ReceiveMsgFromSDK(const std::string& stMsg);

    // The picture of item 1 to 8; null for any other id, and before the hub.
    static std::shared_ptr<Sprite> GetSpriteByPropertyId(int id);
    // Puts that picture on the image at the path below `root`; nothing for another id or without an image there.
    static void ShowPropertySprite(const SceneNode& root, std::string_view path, int id);

    // The open scene's text tip: the menu's, or the board's over its shop. The reward tip: the menu's text tip, or
    // the board's reward tip. Nothing in a scene without one.
    void ShowTextTip(const std::string& content) const;
    void ShowRewardTip(const std::string& content) const;
    std::string CappedTip(const std::vector<int>& capped) const;
    // The limit tip of a grant that reached a cap comes half a second later, after what the grant itself shows.
    void ShowCappedTipSoon(const std::vector<int>& capped);
    // A card bought on the device's date starts on the date service's day once it answers.
    void CorrectCardStartSoon(int cardId, const std::string& deviceDate);

    bool IsStartOrPause = true;
    std::string account;
    Ref<Text> messageText;  // Where a table that stops the game is named.
    // The pictures of the items 1 to 8, set in the scene.
    std::shared_ptr<Sprite> backLifeSprite;
    std::shared_ptr<Sprite> hammerSprite;
    std::shared_ptr<Sprite> refreshSprite;
    std::shared_ptr<Sprite> bombSprite;
    std::shared_ptr<Sprite> goldMonthlyCardSprite;
    std::shared_ptr<Sprite> silverMonthlyCardSprite;
    std::shared_ptr<Sprite> copperMonthlyCardSprite;
    std::shared_ptr<Sprite> diamondsSprite;

    // The managers of the open scene put themselves here, the board's when its board starts; each is empty or null
    // while its scene is not open.
    Ref<PropertyManager> propertyManager;
    Ref<TResourcesManager> tresourcesManager;
    Ref<AudioSourceManager> audioSourceManager;
    const RandomManager* randomManager = nullptr;
    const TGridsManager* tgridsManager = nullptr;
    // The readers of the tables, on the hub's own object.
    Ref<ReadScoreTextAsset> readScoreTextAsset;
    Ref<ReadCreateRateTextAsset> readCreateRateTextAsset;
    Ref<ReadScoreGivePropertyTextAsset> readScoreGivePropertyTextAsset;
    Ref<ReadSeriesHitGivePropertyTextAsset> readSeriesHitGivePropertyTextAsset;
    Ref<ReadShoppingTextAsset> readShoppingTextAsset;
    Ref<ReadMonthlyCardTextAsset> readMonthlyCardTextAsset;
    Ref<ReadWelfareTextAsset> readWelfareTextAsset;
    Ref<ReadPropertyMaxNumberTextAsset> readPropertyMaxNumberTextAsset;
    // The save files, the cards, the date service, the welfare event and the end of a confirmed purchase: the hub's
    // own, for every scene.
    KeepFileManager keepFileManager;
    MonthlyCardManager monthlyCardManager;
    TimeManager timeManager;
    WelfareManager welfareManager;
    InterfaceWithOut interfaceWithOut;

private:
    Task CorrectCardStart(int cardId, std::string deviceDate);
    // The reader of a table on the hub's object.
    const ReadTextAsset& Reader(const std::string& table) const;
    Task ShowTipAfter(double seconds, std::string tip);
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    GameDataManager gameDataManager;
    std::unique_ptr<BriskoTables> tables_;
    RememberedPurchase<PropertyInfomation> waiting_{FailedPurchase::Forgotten};
};

}  // namespace helvon::brisko
