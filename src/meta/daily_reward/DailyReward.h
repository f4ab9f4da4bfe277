// DailyReward: the main menu's seven-day strip of coin gifts. Each day is claimed once; a rewarded ad
// then pays the same amount again ("2X"). The next day is offered once its stored time has come
// (skipped days are not lost: the strip goes on with the next day), and after the seventh the cycle
// starts over. Amounts grow with the day and with the highest unlocked level.
//
// A claim is written into the record before the coins are added, so the save that the coins trigger
// holds both: an app killed in between never pays a day twice. A day pays only while it is offered and
// unpaid, its extra only once after its claim, and only days of the strip are ever offered.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "src/meta/daily_reward/DR_Data.h"

class DailyReward : public engine::component {
public:
    int valueFromRemoteConfig = 0;
    std::vector<double> DR_HintCoins = std::vector<double>(7, 0.0);
    engine::handle<engine::object> DailyReward_Canves;
    engine::handle<engine::object> DailyReward_Panel;
    engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    // Amount text colours: [0] claimed and normal, [1] the day on offer.
    std::vector<engine::color> textMaterial;
    // Day label colours: [0] the day on offer, [1] a claimed day, [2] a day still to come.
    std::vector<engine::color> textColor;
    // Day backdrops: [0] a day still to come, [1] the day on offer, [2] a claimed day.
    std::vector<engine::color> imageColor;
    engine::handle<engine::object> notification_Canvas;
    engine::handle<engine::object> notification_popup;
    engine::handle<engine::ui_text> notificationTxt;
    engine::handle<engine::ui_text> notificationTitleTxt;
    engine::handle<engine::button> Collect_btn;
    engine::handle<engine::object> Collect_btnObject;
    std::vector<DR_Data> Ref_DR;
    engine::handle<engine::button> doubleRewardBtn;
    engine::handle<engine::object> doubleRewardBtnObject;
    engine::handle<engine::object> notclickable;
    // Hours: the next day is due once fewer whole hours than this remain before its stored time.
    float timerAmount = 0;
    engine::handle<engine::ui_text> timerText;
    double timeDifference = 0;  // seconds
    double TimeOnlyTxt = 0;
    double timeSpan = 0;
    int Claim_Count = -1;
    int totalRewards = 0;
    int current = -1;
    int rewardMultiplayer = 2;
    engine::local_time currentTime;
    engine::local_time TxtDate;

    void ClaimReward();
    void DoubleReward();
    void AfterRewardedAd();
    void HidePanel();
    void ClosePanel();
    void GiveReward();
    void DoubleClaimReward();
    void ResetData();
    double CalculateReward(int day) const;
    void CalculateRewardsForWeek();
    void PrintRewards();
    void TextChcek();
    void RewardValueChcek();
    void SetupStatus();
    void DRTime();
    void RewardClaimed();
    void Day7Reset();

    void on_enable() override;
    void start() override;
    void update() override;
    void on_disable() override;

private:
    // The day at `index` can be paid now: it is the day on offer and its claim is not recorded yet.
    bool offered_unpaid(int index) const;
    // The offered day's 2X extra is still to be paid.
    bool extra_unpaid() const;
    // Records the claim of day Claim_Count: index, claim time and the next day's time.
    void record_claim();
    double amount_of(int index) const;
    void set_day_look(int index, int backdrop, int amount_colour, int label_colour);
    void set_clickable(int index, bool on);
    void pulse_collect();
    void stop_collect_pulse();
    void schedule_reminder();
    void show_popup(const std::string& message);
};
