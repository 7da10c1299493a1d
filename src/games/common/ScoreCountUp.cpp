#include "games/common/ScoreCountUp.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace helvon {

void ScoreCountUp::Start(Component& host, int from, int to, std::function<void(int)> show) {
    Stop();
    if (to <= from) return show(to);
    running_ = host.StartTask(Count(from, to, std::move(show)));
}

Task ScoreCountUp::Count(int from, int to, std::function<void(int)> show) {
    const double values = static_cast<double>(to) - from;
    const double step = kDuration / values;
    const double start = Time::GameTime();
    for (double shown = -1; shown < values;) {
        co_await NextFrame();
        const double due = std::min(values, std::floor((Time::GameTime() - start) / step) - 1);
        if (due <= shown) continue;
        shown = due;
        show(static_cast<int>(from + shown));
    }
}

}  // namespace helvon
