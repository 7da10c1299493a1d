#pragma once

// The view of one cell: the piece's picture, the preview and hidden covers, the chain highlight and a pest's
// countdown. A press starts a chain (or, with the stick armed, removes the pest pressed), and the finger passing over
// a piece of the pressed kind adds it.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "games/nibbet/board/ChessInfo.h"

namespace helvon {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::nibbet {

class ChessDragComponent;

class ChessItem : public Component,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerEnterHandler,
                  public PointerExitHandler {
public:
    using Callback = std::function<void(std::shared_ptr<ChessInfo>)>;

    void Init(std::shared_ptr<ChessInfo> info, Ref<Transform> parentTrans, std::shared_ptr<Sprite> sprite,
              Callback clickCallback);
    void UpdateChessStatus(std::shared_ptr<ChessInfo> info, std::shared_ptr<Sprite> sprite);
    void SetPestMovePath();
    void UpdatePestMovePath(int reduce);
    void UpdatePosition();
    void SetChooseFlag(bool isShow);
    void SetPointCall(std::function<void()> down, std::function<void()> up);

    const std::shared_ptr<ChessInfo>& Info() const { return _info; }
    int Row() const { return _info->Row; }
    int Column() const { return _info->Column; }
    // What the view shows, for a look from outside: 0 without a cell.
    int Kind() const { return _info ? _info->ChessIcon() : 0; }
    int Status() const { return _info ? _info->ChessStatus() : 0; }
    // The name of the picture shown, empty for none.
    std::string Picture() const;
    bool IsClickOrChoose() const { return _isClick; }
    void SetIsClickOrChoose(bool isClick) { _isClick = isClick; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& /*event*/) override {}

    Ref<SceneObject> _maskBgGo;
    Ref<SceneObject> _alphaBgGo;
    Ref<SceneObject> _chooseGo;
    Ref<Button> _chessBtn;
    Ref<Image> _chessIconSprite;
    Ref<Text> _pestMoveText;
    Ref<Text> _tampIndexText;
    Ref<ChessDragComponent> dragComponent;

private:
    void OnCreate() override;
    void ShowState(std::shared_ptr<Sprite> sprite);
    bool IsOpen() const { return _info && _info->IsOpen(); }

    Callback _manipulateBoomList;
    std::shared_ptr<ChessInfo> _info;
    std::function<void()> _pointDownCall;
    std::function<void()> _pointUpCall;
    bool _isClick = false;
};

}  // namespace helvon::nibbet
