#pragma once

// The picture of one piece, on the board or in the tutorial. It shows a copy of its cell's record; whoever changes
// the record gives the piece the new copy.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "games/jovara/board/ChessInfo.h"

namespace helvon {
class AudioSource;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::jovara {

class ChessItem : public Component {
public:
    using Pictures = std::function<std::shared_ptr<Sprite>(int index)>;
    using Callback = std::function<void(const ChessInfo& info)>;

    void Init(const ChessInfo& info, Ref<Transform> parentTrans, Pictures getItemBGFunc, Callback clickCallback);
    void SetInfo(const ChessInfo& info) { _info = info; }
    const ChessInfo& Info() const { return _info; }
    int Row() const { return _info.row; }
    int Column() const { return _info.column; }

    void UpdateChessItem();
    void UpdatePosition();
    // Glides into the slot, in place of any glide that was under way.
    void Drop(Ref<Transform> slot);
    bool IsDropping() const { return drop_.IsRunning(); }

    void ChessClick();

    Ref<Text> _numText;
    Ref<Text> _tampIndexText;
    Ref<Button> _chessBtn;
    Ref<Image> _chessBgImage;
    Ref<AudioSource> _audioSource;

protected:
    void OnCreate() override;

private:
    Pictures getItemBGFunc;
    Callback _manipulateBoomList;
    ChessInfo _info;
    TaskHandle drop_;
};

}  // namespace helvon::jovara
