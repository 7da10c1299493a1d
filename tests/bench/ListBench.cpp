#include "bench/Bench.h"
#include "engine/scene/World.h"
#include "support/LoopListRig.h"
#include "support/Stepping.h"

namespace helvon {
namespace {

// Scrolls to and fro over the same stretch in the middle of the list, half a row in each frame.
double FrameMicroseconds(int rows) {
    constexpr int kFramesEachWay = 60;
    World world(Clock::Mode::Stepped);
    const LoopListRig rig(ZuLoopDrag::ArrangeType::Vertical);
    StepFrames(1);
    rig.list->OnPanelBack(rows / 2, rows);
    Transform& content = *rig.scroll->content;
    const auto scroll = [&] {
        for (int frame = 0; frame < 2 * kFramesEachWay; ++frame) {
            const float move = (frame < kFramesEachWay ? 1 : -1) * LoopListRig::kStep / 2;
            content.SetAnchoredPosition(content.AnchoredPosition() + Vector2{0, move});
            world.Step(kFrameSeconds);
        }
        rig.list->UpdateCurrentPanel(rows);
    };
    return MedianSeconds(501, scroll) * 1e6 / (2 * kFramesEachWay);
}

}  // namespace

BENCH(List) {
    Report("list_frame_us_100_rows", FrameMicroseconds(100), "us");
    Report("list_frame_us", FrameMicroseconds(100000), "us");
}

}  // namespace helvon
