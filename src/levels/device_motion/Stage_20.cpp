/*
 * Each shake event starts its own delayed settle() routine, so several can be waiting at once.
 * They share isGameOver, which lets a single one of them report the win.
 */
#include "src/levels/device_motion/Stage_20.h"

#include "src/core/sound/Vibration.h"
#include "src/levels/device_motion/Accelerometer.h"
#include "src/levels/drop_counter/drop_support.h"

using mindbend::drop::hide;
using mindbend::drop::show;

void Stage_20::start() {
    if (Accelerometer* shake = Accelerometer::instance.get()) shake->OnShake.add(this, [this] { shaken(); });
}

void Stage_20::on_destroy() {
    if (Accelerometer* shake = Accelerometer::instance.get()) shake->OnShake.remove(this);
}

void Stage_20::shaken() {
    Vibration::Vibrate(rt(), _vibrate);
    if (onShakeComplete && !isGameOver) {
        hide(onObject.get());
        for (auto& o : AnimObject) show(o.get());
    }
    // Started even when onShakeComplete is off, as settle() also does the plain object swap.
    start_routine(settle());
}

engine::routine Stage_20::settle() {
    co_await engine::wait_seconds(settle_seconds);
    if (onShakeComplete && !isGameOver) {
        isGameOver = true;
        AnswerRight();
    } else {
        // Also reached by routines still waiting when an earlier one has won; they hide the shake
        // animation again.
        for (auto& o : AnimObject) hide(o.get());
        hide(onObject.get());
        show(offObject.get());
    }
    // Listening ends here and not in shaken(), so shaking during the first second keeps buzzing
    // the phone.
    if (Accelerometer* shake = Accelerometer::instance.get()) shake->OnShake.remove(this);
}

void Stage_20::AnswerRight() {
    if (isDelay)
        start_routine(report_later());
    else
        BaseStage::AnswerRight();
    hide(onObject.get());
    show(offObject.get());
}

engine::routine Stage_20::report_later() {
    co_await engine::wait_seconds(report_delay_seconds);
    // The qualified call reaches the base report directly; the override would start this routine
    // again whenever isDelay is set.
    BaseStage::AnswerRight();
}
