#pragma once

#include <string>

#include "support/Process.h"

namespace helvon {

// An X server of the test's own, with a screen of just that size, so that a window of the same size fills it.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    // For DISPLAY.
    const std::string& Name() const { return name_; }

private:
    Process server_;
    std::string name_;
};

}  // namespace helvon
