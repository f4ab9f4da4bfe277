// TimeReward: the main menu's play-time gift. It pays a fixed coin gift and then locks itself for 12
// hours, counting down to the next one. Its state lives in the progress record, so the lock survives
// restarts; the lock is written before the coins are saved, so a kill in between never pays twice, and
// the gift pays only while it is collectable.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

class TimeReward : public engine::component {
public:
    static constexpr double LockSeconds = 43200;

    engine::handle<engine::object> TimeReward_Canves;
    engine::handle<engine::object> TimeReward_Panel;
    engine::handle<engine::object> notClickAble;
    engine::handle<engine::animator> TimeReward_Reward_Btn;
    engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    engine::handle<engine::object> notification_Canvas;
    engine::handle<engine::object> notification_popup;
    engine::handle<engine::ui_text> notificationTxt;
    engine::handle<engine::ui_text> notificationTitleTxt;
    engine::handle<engine::ui_image> Notification_Image;
    bool rewardClaimed = false;
    engine::handle<engine::ui_text> timerText;
    double timeDifference = 0;  // seconds
    double TimeOnlyTxt = 0;

    void ClaimReward();
    void TR_Event();
    void SetupStatus();
    void TRTime();

    void on_enable() override;
    void update() override;
    void on_disable() override;

private:
    void close_panel();
    void schedule_reminder();
};
