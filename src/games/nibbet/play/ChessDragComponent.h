#pragma once

// The chain being dragged on the board: the set of its cells, the trail drawn through them and the mask that covers
// the other pieces while the finger is down. When a drag ends it hands the chain's first cell to the play screen.

#include <functional>
#include <map>
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "games/nibbet/board/ChessInfo.h"

namespace helvon {
class LineRenderer;
class Material;
}  // namespace helvon

namespace helvon::nibbet {

class ChessDragComponent : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    using DragEnd = std::function<void(std::shared_ptr<ChessInfo>)>;

    void ShowMask(bool isShow);
    bool IsMaskActive() const;
    void SetLineRender();
    // Adds the cell when it is new to the chain and next to its last cell; calls `lineChessCall` with the id of the
    // cell before it, -1 for the first.
    void AddLinePoint(int id, Vector2 vec, std::shared_ptr<ChessInfo> chessInfo,
                      const std::function<void(int)>& lineChessCall);
    // The cells that may follow, or nothing below 0.
    static std::optional<std::vector<int>> ReachChessId(int index);
    void ClearCacheLine();
    Task ResetLineRender();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<SceneObject> _maskImage;
    std::shared_ptr<Material> _lineMaterial;
    Color _lineColor = Color::White();
    Ref<SceneObject> _lineHolder;  // Drawn above the pieces; this object when none.
    float _lineWidth = 0.1F;
    DragEnd onDragEndCallback;
    bool OnDraging = false;
    bool pointDown = false;
    bool addChessSucc = false;

private:
    void OnEnable() override { ShowMask(false); }
    void OnStart() override { SetLineRender(); }
    void OnUpdate() override;
    SceneObject& Holder() const { return _lineHolder ? *_lineHolder : GetObject(); }

    Ref<LineRenderer> _lineRenderer;
    Vector3 _position;
    int _lineIndex = 0;
    int _lineRenderLenght = 0;
    std::map<int, Vector2> _linePointsDic;
    bool _drawLine = false;
    Vector2 _tempPos;
    int _cacheLastChessId = -1;
};

}  // namespace helvon::nibbet
