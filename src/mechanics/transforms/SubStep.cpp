/*
 * Switches a step's object sets at its start and its end, each set only when its own flag is on,
 * and plays a short particle effect on request.
 */
#include "src/mechanics/transforms/SubStep.h"

#include "src/core/hud/GP_UI_Manager.h"
#include "src/mechanics/collisions/collision_support.h"

void SubStep::ThingsDoneStart() {
    // Switching off comes first, so an object in both start lists ends up on; completion runs the
    // other way round, and an object in both lists ends up off.
    if (CanDisableObjectOnStart) mindbend::collisions::switch_objects({}, ObjectToDisable);
    if (CanActivateObjectOnStart) mindbend::collisions::switch_objects(ObjectToActivate_OnStart, {});
    if (LastStep) DisableEventSystem();
}

void SubStep::SubStepCompleted() {
    substepCompleted = true;
    if (CanActivateObjectOnComplete) mindbend::collisions::switch_objects(ObjectToActivate, {});
    if (CanDisableObjectOnComplete) mindbend::collisions::switch_objects({}, ObjectToDisable_onComplete);
}

void SubStep::DisableEventSystem() {
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (ui && ui->EventSystem) ui->EventSystem->set_active(false);
}

void SubStep::ShowParticleEff(engine::transform* target) {
    engine::particle_system* vfx = vfxOnHit.get();
    if (!vfx || !target) return;
    vfx->transform().set_position(target->position());
    // HideVfx turns emission off after each effect, so it has to be turned on again before the
    // next play.
    vfx->emission_enabled = true;
    vfx->play();
    start_routine(hide_vfx_later());
}

void SubStep::HideVfx() {
    engine::particle_system* vfx = vfxOnHit.get();
    if (vfx && vfx->emission_enabled) vfx->emission_enabled = false;
}

engine::routine SubStep::hide_vfx_later() {
    co_await engine::wait_seconds(vfx_seconds);
    HideVfx();
}
