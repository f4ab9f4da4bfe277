// SafeSpace: keeps a UI rectangle inside the screen's safe area (clear of notches and rounded corners).
// On its first frame it anchors its object's rectangle to the safe area, as fractions of the screen; it
// does not follow later changes of the screen size or orientation.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

class SafeSpace : public engine::component {
public:
    engine::handle<engine::rect_transform> _rectTransform;

    void ApplySafeArea();

    void start() override;
};
