#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Ties its object to a step of the Lua game's guide, which looks the object up by the step's id. Of two objects with
// one id, the later counts.
class ZuGuideStep : public Component {
public:
    static void Register(int stepID, Ref<SceneObject> obj);
    // Empty when there is none.
    static Ref<SceneObject> GetRT(int id);
    static void Remove(int stepID);
    // Tells the guide that the player tapped the object of that step.
    static void ReportClick(int stepID);

    // Asks the guide to go on.
    void OnClick() const;

    int stepID = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace helvon
