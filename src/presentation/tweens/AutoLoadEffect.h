#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/facade/Base.h"

namespace helvon {

// Loads the effects listed on a template, hangs each on its named child, and then tells the Lua module named like
// the object.
class AutoLoadEffect : public Base {
public:
    struct AutoLoadEffectData {
        std::string name;
        std::string parent;
        bool isUse = false;
        Vector3 pos;
    };

    Ref<SceneObject> GetObj(const std::string& name) const;

    std::vector<std::string> effectName;
    std::vector<std::string> parentPaths;
    std::vector<Vector3> poss;
    std::vector<AutoLoadEffectData> datas;

protected:
    void OnCreate() override;

private:
    void Hang(const std::vector<Ref<SceneObject>>& loaded);

    std::map<std::string, Ref<SceneObject>> mObjs;
};

}  // namespace helvon
