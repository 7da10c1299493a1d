#pragma once

// The floating "+" numbers of the board: each shows the points of one piece of a merge or a blast where the piece
// was, rises and goes after `effectTime` seconds. It sits on the object that holds the pieces, and its floats go there.

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon {
class Text;
class Transform;
}  // namespace helvon

namespace helvon::brisko {

class TGameEffectManager : public Component {
public:
    // One floating score at a point of the pieces' object.
    void ShowScoreNumberEffects(Vector2 at, int score);
    // Any floating word or number made from that template: it rises and goes after that many seconds.
    void Float(const Ref<SceneObject>& effect, const Ref<Transform>& parent, Vector2 at, const std::string& text,
               float seconds);

    // Content.
    float effectTime = 3;
    Ref<SceneObject> scoreNumberEffect;

private:
    void OnStart() override;
    Task FloatAway(Ref<SceneObject> effect, float seconds);
};

// The component of the floating score's template: the label that shows the points.
class ScoreNumberEffectModel : public Component {
public:
    Ref<Text> scoreNumberText;
};

}  // namespace helvon::brisko
