/*
 * Keeps the launcher's progress bar hidden until it is asked for, and fills it by the share that
 * is done.
 */
#include "shell/launcher/MainProgressPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Image.h"
#include "shell/util/Showing.h"

namespace helvon {

void MainProgressPanel::OnCreate() {
    SetShown(this, false);
}

void MainProgressPanel::SetProgress(float max, float progress) {
    // A `max` of 0 gives an empty bar instead of a division by zero; 30 of 120 fills 0.25.
    if (mProgress) mProgress->SetFillAmount(max == 0 ? 0 : progress / max);
}

REFLECT(MainProgressPanel, Component) {
    type.field("mProgress", &MainProgressPanel::mProgress, Content | Lua)
        .method("SetProgress", &MainProgressPanel::SetProgress, Lua)
        .extension("SetActive", [](MainProgressPanel& self, bool active) { SetShown(self, active); }, Lua);
}

}  // namespace helvon
