/*
 * Ties six shared components to text names: each type is added under a string, its data members
 * become fields and some of its methods become ops. The strings are separate from the C++ names,
 * so a renamed member breaks the build here, while a changed string breaks whatever data still
 * uses the old one.
 */
#include "src/levels/common/common_types.h"

#include "src/levels/common/ContactEvent.h"
#include "src/levels/common/KeepInPlayArea.h"
#include "src/levels/common/ObjectSwitch.h"
#include "src/levels/common/TouchEvents.h"
#include "src/levels/common/TweenAnimation.h"
#include "src/levels/common/WorldTap.h"

namespace mindbend {

void register_level_common_types(engine::registry& types) {
    // Playback is driven through the four ops, while playOnStart is plain data like the other
    // settings.
    types.add<TweenAnimation>("TweenAnimation")
        .field("kind", &TweenAnimation::kind)
        .field("to", &TweenAnimation::to)
        .field("angle", &TweenAnimation::angle)
        .field("alpha", &TweenAnimation::alpha)
        .field("duration", &TweenAnimation::duration)
        .field("ease", &TweenAnimation::ease)
        .field("delay", &TweenAnimation::delay)
        .field("loops", &TweenAnimation::loops)
        .field("yoyo", &TweenAnimation::yoyo)
        .field("playOnStart", &TweenAnimation::playOnStart)
        .field("onComplete", &TweenAnimation::onComplete)
        .op("Play", &TweenAnimation::Play)
        .op("Restart", &TweenAnimation::Restart)
        .op("Pause", &TweenAnimation::Pause)
        .op("Kill", &TweenAnimation::Kill);
    // The private tapped_ mark stays out, since it records what happened during play rather than a
    // setting.
    types.add<WorldTap>("WorldTap").field("onTap", &WorldTap::onTap).field("once", &WorldTap::once);
    types.add<TouchEvents>("TouchEvents")
        .field("pointer_down", &TouchEvents::pointer_down)
        .field("pointer_up", &TouchEvents::pointer_up)
        .field("click", &TouchEvents::click);
    types.add<ContactEvent>("ContactEvent")
        .field("tag", &ContactEvent::tag)
        .field("onContact", &ContactEvent::onContact)
        .field("once", &ContactEvent::once);
    types.add<KeepInPlayArea>("KeepInPlayArea")
        .field("areaMin", &KeepInPlayArea::areaMin)
        .field("areaMax", &KeepInPlayArea::areaMax);
    // Has no fields, just the two ops, so an event can switch an object without any settings.
    types.add<ObjectSwitch>("ObjectSwitch").op("Show", &ObjectSwitch::Show).op("Hide", &ObjectSwitch::Hide);
}

}  // namespace mindbend
