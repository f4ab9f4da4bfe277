/*
 * Gives the registry the text names under which scenes reach the screen components' settings and
 * operations.
 */
#include "src/core/screen/screen_types.h"

#include "src/core/screen/CCamera.h"
#include "src/core/screen/ClampPositions.h"
#include "src/core/screen/ResizeImage.h"
#include "src/core/screen/SafeSpace.h"

namespace mindbend {

void register_screen_types(engine::registry& types) {
    // The fitted sizes, aspect limits and camera handle have no entry; CCamera works them out
    // itself in awake and fit.
    types.add<CCamera>("CCamera")
        .field("landscape", &CCamera::landscape)
        .field("minWidth", &CCamera::minWidth)
        .field("minHeight", &CCamera::minHeight)
        .field("maxWidth", &CCamera::maxWidth)
        .field("maxHeight", &CCamera::maxHeight)
        .field("onScreenSizeChanged", &CCamera::onScreenSizeChanged);

    // No field is listed, as start looks up the rectangle on the component's own object.
    types.add<SafeSpace>("SafeSpace").op("ApplySafeArea", &SafeSpace::ApplySafeArea);

    types.add<ResizeImage>("ResizeImage")
        .field("referenceResolution", &ResizeImage::referenceResolution)
        .field("camera", &ResizeImage::camera)
        .op("ResizeObject", &ResizeImage::ResizeObject);

    types.add<ClampPositions>("ClampPositions")
        .field("player", &ClampPositions::player)
        .op("ClampPosition", &ClampPositions::ClampPosition);
}

}  // namespace mindbend
