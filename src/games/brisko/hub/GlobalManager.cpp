/*
 * Starts the puzzle and joins its scenes, store and save file. OnCreate publishes the hub and asks
 * for the price list; OnStart keeps the object alive, gathers the table readers, builds the
 * tables, loads the record, takes the account and opens the main scene, in that order because
 * later steps use earlier ones. A purchase is remembered by SendPurchase, answered through
 * ReceiveMsgFromSDK and credited by InterfaceWithOut. Delayed tips and date corrections run as
 * tasks on the hub, so they can outlast the scene that asked for them.
 */
#include "games/brisko/hub/GlobalManager.h"

#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/cards/TimeManager.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/hub/InterfaceWithOut.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/records/KeepFileManager.h"
#include "games/brisko/records/TConst.h"
#include "games/brisko/tables/ReadTextAsset.h"
#include "games/brisko/tables/TextTable.h"
#include "games/common/StoreConnector.h"
#include "shell/sdk/BuiltInGame.h"

namespace helvon::brisko {
namespace {

GlobalManager* theHub = nullptr;

constexpr double kLimitTipDelay = 0.5;

}  // namespace

std::shared_ptr<Sprite> GlobalManager::GetSpriteByPropertyId(int id) {
    const GlobalManager* hub = Instance();
    if (!hub || id < 1 || id > 8) return nullptr;
    // The order is the id order, so a picture must keep its place: id 3 reads index 2, the refresh
    // picture. Pointers spare copying eight shared_ptrs to return one.
    const std::array<const std::shared_ptr<Sprite>*, 8> pictures{
        &hub->backLifeSprite,          &hub->hammerSprite,
        &hub->refreshSprite,           &hub->bombSprite,
        &hub->goldMonthlyCardSprite,   &hub->silverMonthlyCardSprite,
        &hub->copperMonthlyCardSprite, &hub->diamondsSprite};
    return *pictures[static_cast<size_t>(id - 1)];
}

void GlobalManager::ShowPropertySprite(const SceneNode& root, std::string_view path, int id) {
    const Ref<SceneObject> icon = root.FindChild(path);
    const Ref<Image> image = icon ? icon->GetComponent<Image>() : nullptr;
    if (const std::shared_ptr<Sprite> sprite = GetSpriteByPropertyId(id); image && sprite) image->SetSprite(sprite);
}

const ReadTextAsset& GlobalManager::Reader(const std::string& table) const {
    const std::pair<const char*, Ref<ReadTextAsset>> readers[] = {
        {"BriskoCreateRate", readCreateRateTextAsset},
        {"BriskoScore", readScoreTextAsset},
        {"BriskoScoreGiveProperty", readScoreGivePropertyTextAsset},
        {"BriskoSeriesHitGiveProperty", readSeriesHitGivePropertyTextAsset},
        {"BriskoShop", readShoppingTextAsset},
        {"BriskoMonthlyCard", readMonthlyCardTextAsset},
        {"BriskoWelfare", readWelfareTextAsset},
        {"BriskoPropertyMaxNumber", readPropertyMaxNumberTextAsset}};
    // A known name whose reader component is missing falls through to the throw too, and OnStart
    // catches it because Reader runs inside BriskoTables::Read.
    for (const auto& [name, reader] : readers)
        if (table == name && reader) return *reader;
    throw TableError(fmt::format("The table {} has no reader", table));
}

GlobalManager* GlobalManager::Instance() {
    return theHub;
}

void GlobalManager::OnCreate() {
    theHub = this;
    StoreConnector::RequestPriceList();
}

void GlobalManager::OnDestroy() {
    // The test keeps an older hub, destroyed late, from clearing the pointer of a newer one.
    if (theHub == this) theHub = nullptr;
}

void GlobalManager::OnStart() {
    // Must come before LoadScene below, which would otherwise take the hub away with its scene.
    GetObject().KeepAlive();
    readScoreTextAsset = GetComponent<ReadScoreTextAsset>();
    readCreateRateTextAsset = GetComponent<ReadCreateRateTextAsset>();
    readScoreGivePropertyTextAsset = GetComponent<ReadScoreGivePropertyTextAsset>();
    readSeriesHitGivePropertyTextAsset = GetComponent<ReadSeriesHitGivePropertyTextAsset>();
    readShoppingTextAsset = GetComponent<ReadShoppingTextAsset>();
    readMonthlyCardTextAsset = GetComponent<ReadMonthlyCardTextAsset>();
    readWelfareTextAsset = GetComponent<ReadWelfareTextAsset>();
    readPropertyMaxNumberTextAsset = GetComponent<ReadPropertyMaxNumberTextAsset>();
    BuiltInGame::Current().SetAnswerHandler(Ref<SceneNode>(this),
                                            [this](const std::string& json) { ReceiveMsgFromSDK(json); });
    try {
        tables_ = std::make_unique<BriskoTables>(
            BriskoTables::Read([this](const std::string& name) { return Reader(name).Text(); }));
    } catch (const TableError& error) {
        Log::Error("Brisko cannot start: {}", error.what());
        if (messageText) messageText->SetText(error.what());
        // The record is not loaded and the main scene does not open; tables_ stays null, which
        // OnApplicationQuit reads as nothing to save.
        return;
    }
    keepFileManager.LoadGolbalGameData(gameDataManager);
    // Taken after the load, so the current account replaces whatever the loaded record held.
    account = StoreConnector::AccountOr("10000");
    gameDataManager.palyerAccount = account;
    LoadScene(TConst::Main);
}

// A null tables_ means OnStart stopped early; the record was then not loaded, and saving it would
// put defaults over the player's file.
void GlobalManager::OnApplicationQuit() {
    // The marker stays as the board or the screens left it: a finished game is never brought back.
    if (tables_) SaveRecord();
}

void GlobalManager::SaveRecord() const {
    keepFileManager.SaveGolbalGameData(gameDataManager);
}

void GlobalManager::InitGameDataForNewStart() {
    gameDataManager.InitGameDataForNewStart();
}

void GlobalManager::InitGameDataForResume(const CurrentGamingData& saved) {
    gameDataManager.InitGameDataForResume(saved);
}

// One flag shared by the windows: the last call wins, and nothing counts how many hold the board.
void GlobalManager::StartOrPauseGame(bool b) {
    IsStartOrPause = b;
}

void GlobalManager::LoadScene(const std::string& name) {
    // The hub outlives the scene, so a hold set by a window there would carry over into the next
    // without this reset.
    StartOrPauseGame(true);
    Assets::Current().LoadScene(name);
}

void GlobalManager::SendPurchase(const PropertyInfomation& row) {
    waiting_.Send(row, SDKRecharge(row.RechargeId, row.OrderId));
}

Purchase GlobalManager::SDKRecharge(int rechargeId, const std::string& orderId) const {
    return {.account = account, .number = rechargeId, .productCode = orderId};
}

void GlobalManager::ReceiveMsgFromSDK(const std::string& stMsg) {
    StoreConnector::Receive(stMsg, {.onPurchase =
                                        [this](bool succeeded) {
                                            // OnRechargeComplete runs only when Answer hands back
                                            // a row, so an answer with none waiting credits
                                            // nothing.
                                            if (const auto row = waiting_.Answer(succeeded))
                                                interfaceWithOut.OnRechargeComplete(*row);
                                        },
                                    .onLogin =
                                        [this](const std::string& login) {
                                            // An answer without an id leaves the player on the guest account.
                                            account = StoreConnector::AccountOr(login);
                                            gameDataManager.palyerAccount = account;
                                        }});
}

void GlobalManager::CorrectCardStartSoon(int cardId, const std::string& deviceDate) {
    StartTask(CorrectCardStart(cardId, deviceDate));
}

// The date is taken by value because the caller's string may be gone when the task resumes after
// the await.
Task GlobalManager::CorrectCardStart(int cardId, std::string deviceDate) {
    std::string today;
    // The callback writes into today by reference; the local lives in the task's frame, so it is
    // still there when the answer comes.
    co_await timeManager.GetCurrentTime([&today](const std::string& date) { today = date; });
    const std::optional<CardState> card = MonthlyCardManager::CardOf(gameDataManager, cardId);
    if (!card || today == deviceDate) co_return;
    if (card->startDate == deviceDate) card->startDate = today;
    monthlyCardManager.ComputeUpdateMonthlyCardStartComputeTimeToNowsDay(gameDataManager, today);
    SaveRecord();
}

std::string GlobalManager::CappedTip(const std::vector<int>& capped) const {
    std::string tip;
    for (const int id : capped) {
        // Ids index the name list directly, so they must lie inside it; an empty name becomes
        // "Prop".
        const std::string& name = tables_->propertyIdToNameDic[static_cast<size_t>(id)];
        // Newlines go between entries alone: two unnamed ids give "Prop,number reach the limit."
        // twice, on two lines.
        tip += (tip.empty() ? "" : "\n") + (name.empty() ? "Prop" : name) + ",number reach the limit.";
    }
    return tip;
}

void GlobalManager::ShowCappedTipSoon(const std::vector<int>& capped) {
    // The text is built now, before the delay, so the task does not depend on the caller's list.
    if (!capped.empty()) StartTask(ShowTipAfter(kLimitTipDelay, CappedTip(capped)));
}

Task GlobalManager::ShowTipAfter(double seconds, std::string tip) {
    co_await Seconds(seconds);
    ShowRewardTip(tip);  // In whichever scene is open by then.
}

void GlobalManager::ShowTextTip(const std::string& content) const {
    // The menu is asked first; the board's screens show the tip only when there is no menu.
    if (const MainUIManager* menu = MainUIManager::Instance()) return menu->ShowTips(content);
    if (const GameUIManager* screens = GameUIManager::Instance()) screens->ShowTextTip(content);
}

void GlobalManager::ShowRewardTip(const std::string& content) const {
    if (const MainUIManager* menu = MainUIManager::Instance()) return menu->ShowTips(content);
    if (const GameUIManager* screens = GameUIManager::Instance()) screens->ShowRewardTip(content);
}

REFLECT(GlobalManager, Component) {
    type.field("IsStartOrPause", &GlobalManager::IsStartOrPause)
        .field("account", &GlobalManager::account)
        .field("messageText", &GlobalManager::messageText, Content)
        .field("backLifeSprite", &GlobalManager::backLifeSprite, Content)
        .field("hammerSprite", &GlobalManager::hammerSprite, Content)
        .field("refreshSprite", &GlobalManager::refreshSprite, Content)
        .field("bombSprite", &GlobalManager::bombSprite, Content)
        .field("goldMonthlyCardSprite", &GlobalManager::goldMonthlyCardSprite, Content)
        .field("silverMonthlyCardSprite", &GlobalManager::silverMonthlyCardSprite, Content)
        .field("copperMonthlyCardSprite", &GlobalManager::copperMonthlyCardSprite, Content)
        .field("diamondsSprite", &GlobalManager::diamondsSprite, Content);
}

}  // namespace helvon::brisko
