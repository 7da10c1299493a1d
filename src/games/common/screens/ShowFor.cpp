#include "games/common/screens/ShowFor.h"

namespace helvon {

Task ShowFor(Ref<SceneObject> object, double seconds) {
    if (object) object->SetActive(true);
    co_await Seconds(seconds);
    if (object) object->SetActive(false);
}

}  // namespace helvon
