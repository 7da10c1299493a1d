#pragma once

#include "engine/scene/Component.h"

namespace helvon {

class ZuCameraManager : public Component {
public:
    static Ref<ZuCameraManager> Instance() { return m_Instance; }
    // The object of the first enabled camera that is tagged "SceneCamera", or none.
    static Ref<SceneObject> GetSceneCamera();

private:
    void OnStart() override { m_Instance = this; }

    static inline Ref<ZuCameraManager> m_Instance;
};

}  // namespace helvon
