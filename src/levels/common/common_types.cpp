#include "src/levels/common/common_types.h"

#include "src/levels/common/ContactEvent.h"
#include "src/levels/common/KeepInPlayArea.h"
#include "src/levels/common/ObjectSwitch.h"
#include "src/levels/common/TapEvent.h"
#include "src/levels/common/TweenAnimation.h"

namespace mindbend {

void register_level_common_types(engine::registry& types) {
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
        .op("Kill", &TweenAnimation::Kill);
    types.add<TapEvent>("TapEvent").field("onTap", &TapEvent::onTap);
    types.add<ContactEvent>("ContactEvent")
        .field("tag", &ContactEvent::tag)
        .field("onContact", &ContactEvent::onContact);
    types.add<KeepInPlayArea>("KeepInPlayArea")
        .field("areaMin", &KeepInPlayArea::areaMin)
        .field("areaMax", &KeepInPlayArea::areaMax);
    types.add<ObjectSwitch>("ObjectSwitch").op("Show", &ObjectSwitch::Show).op("Hide", &ObjectSwitch::Hide);
}

}  // namespace mindbend
