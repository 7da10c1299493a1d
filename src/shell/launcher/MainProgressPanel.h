/*
 * Declares the progress bar's panel, which turns a maximum and a value into a fill amount.
 */
#pragma once

#include "engine/scene/Component.h"

namespace helvon {

class Image;

class MainProgressPanel : public Component {
public:
    void SetProgress(float max, float progress);

    Ref<Image> mProgress;

protected:
    void OnCreate() override;
};

}  // namespace helvon
