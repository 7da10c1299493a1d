#pragma once

// The tutorial: a fixed 3 by 3 board on which a finger shows the piece to tap, twice. Each tap is answered by a
// script of removals, drops and new pieces; no rule of the real board runs. Its backdrop keeps taps from the screen
// beneath, and it takes no tap while a step runs.

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "games/common/CappedPool.h"
#include "games/jovara/board/ChessInfo.h"

namespace helvon {
class Button;
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::jovara {

class ChessItem;

class GuildPanel : public Component {
public:
    static constexpr int MaxRowCount = 3;
    static constexpr int MaxColumnCount = 3;

    // With `isLogin`, the home screen follows the end.
    static void Show(bool isLogin);

    std::vector<std::shared_ptr<Sprite>> _chessImages;
    std::vector<Ref<Transform>> _chessStartTrans;
    Ref<SceneObject> _chessItemPrefab;
    Ref<Button> _returnBtn;
    Ref<Text> _guildTipText;
    Ref<SceneObject> _guildFingerGo;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    using Grid = std::array<std::array<T, MaxColumnCount>, MaxRowCount>;

    std::shared_ptr<Sprite> Picture(int index) const;
    void OnTap(const ChessInfo& info);
    void SetHint(int textId);
    void PointAt(Cell cell);
    Ref<ChessItem> NewView(const ChessInfo& info, Ref<Transform> parent);
    void Remove(Cell cell);
    void Move(Cell from, Cell to);
    Task Create(ChessInfo info);
    void AddOne(Cell cell);
    Task StepOne();
    Task StepTwo();
    void Hide();
    void StartGame();

    CappedPool _objectPool;
    std::vector<Ref<Transform>> _chessItemTrans;
    Grid<Ref<ChessItem>> _chessItemList;
    Grid<ChessInfo> _chessInfoAry;
    bool _isGuilding = false;
    bool _isGuild1Process = false;
    bool _isGuild2Process = false;
    bool _isReturnLogin = false;
    bool stepRunning_ = false;
    static inline bool showWithReturn_ = false;
};

}  // namespace helvon::jovara
