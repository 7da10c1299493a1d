#pragma once

// The board scene's controller: it runs the board rules, shows their pieces, queue and cursor frame, plays their
// sounds and turns the finger's swipes into gestures. It sits on the board's touch area; pieces and cells are pictures
// below it that catch the pointer for it.

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "games/brisko/board/Board.h"
#include "games/brisko/board/BoardEvents.h"

namespace helvon {
class Text;
class Transform;
}  // namespace helvon

namespace helvon::brisko {

class GameUIManager;
class TGameEffectManager;
class TouchHandlerGameManager;
class TouchHandlerManager;

class TGameManager : public Component,
                     public BoardEvents,
                     public PointerDownHandler,
                     public DragHandler,
                     public PointerUpHandler {
public:
    static TGameManager* Instance();

    // Throws before the board has started.
    Board& GetBoard();
    void SaveGameDataInGaming();
    // For a way off the board: a chain that runs is played to its end first, then the game is saved.
    void SaveBeforeLeaving();
    // Stops the board's timed steps; the screens call it before they leave the scene.
    void ClearCacheList();
    // The pointer entered that cell.
    void OnEnterGrid(int cell);
    // The revive's clearing around the frame.
    void UseBackLife() { GetBoard().UseBackLife(); }

    // Content.
    int rings = 3;
    float cellPixels = 86;
    Ref<Transform> cells;
    Ref<Transform> pieces;
    Ref<SceneObject> cellPrefab;
    Ref<SceneObject> fiveCornerPrefab;
    Ref<SceneObject> placedFrame;
    Ref<SceneObject> currentDragToCreateFiveCorner;
    Ref<SceneObject> FiveCornerPrefab1;
    Ref<SceneObject> FiveCornerPrefab2;
    Ref<SceneObject> FiveCornerPrefab3;
    Ref<SceneObject> praiseEffect;  // The word that a long chain earns, over the board.
    Ref<Transform> praises;         // Where that word shows above a window of props won, over every window.

    // The floating scores' manager and the swipe's two put themselves here on their first frame.
    Ref<TGameEffectManager> tgameEffectManager;
    Ref<TouchHandlerManager> touchHandlerManager;
    Ref<TouchHandlerGameManager> touchHandlerGameManager;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void PieceAdded(int piece, int number, Vector3 at) override;
    void PieceChanged(int piece, int number) override;
    void PieceMerging(int piece, Vector3 to, double seconds) override;
    void PieceShowsBomb(int piece) override;
    void PieceRemoved(int piece) override;
    void FrameMoving(Vector3 to, double seconds) override;
    void PreviewChanged() override;
    void QueueAdvanced() override;
    void Sound(std::string_view name) override;
    void FloatingScore(Vector3 at, int points) override;
    void Scored(int points) override;
    void MergeScored(int score) override;
    void ChainEnded(int merges) override;
    void GameOver() override;
    void SavePoint() override;

    // Takes the display pieces into their roles at their slots.
    void InitThis();
    // The saved running game, when there is one to restore; else a new game.
    bool ReadKeepFileMethodForValid1();
    void ReadKeepFileMethodForValid0();
    void EndIfStuck();
    Vector2 Pixels(Vector3 boardPosition) const;
    static void ShowLook(SceneObject& piece, int number);
    void ShowQueue();
    // Eased out, by the tween package's default.
    void MoveTo(const Ref<Transform>& what, Vector2 to, Vector3 scale, float seconds);
    std::optional<int> PieceUnder(const Ref<SceneObject>& hit) const;
    static bool IsFrame(const Ref<SceneObject>& hit);

    std::unique_ptr<Board> board_;
    std::map<int, Ref<SceneObject>> pieceObjects_;
    // The queue's display pieces in the roles first, second and third, and the slots and sizes of the roles.
    Ref<SceneObject> RandomGoFirst;
    Ref<SceneObject> RandomGoSecond;
    Ref<SceneObject> RandomGoThird;
    Vector2 pos1;
    Vector2 pos2;
    Vector2 pos3;
    static constexpr float scale1 = 1.0F;
    static constexpr float scale2 = 0.8F;
    static constexpr float scale3 = 0.5F;
    bool leaving_ = false;
};

}  // namespace helvon::brisko
