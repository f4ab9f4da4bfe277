/*
 * Grows a picture by one step per tool contact and fires the throw when the step count reaches the
 * limit; start() sets the scale that the contacts then add to.
 */
#include "src/levels/reveals/ImageSizeIncrease.h"

#include "engine/audio/audio_source.h"
#include "src/levels/drop_counter/drop_support.h"

void ImageSizeIncrease::start() {
    if (engine::object* o = image.get()) o->transform().local_scale = {imageStartSize.x, imageStartSize.y, 0};
}

void ImageSizeIncrease::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    mindbend::drop::hide(item);
    engine::object* picture = image.get();
    if (picture && !picture->active_self()) picture->set_active(true);
    currentStep += 1;
    if (picture) {
        engine::vec3& s = picture->transform().local_scale;
        s = {s.x + imageIncrementBy.x, s.y + imageIncrementBy.y, 0};
    }
    // Compares for equality, so the throw starts at one step only: with maxSteps 3 the third tool
    // starts it and a fourth would just grow the picture.
    if (currentStep != maxSteps) return;
    if (TweenAnimation* thrower = throwSnowBall.get()) {
        thrower->Play();
        if (auto* sound = thrower->game_object().get_component<engine::audio_source>()) sound->play();
    }
}
