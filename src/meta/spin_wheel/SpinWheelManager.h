// SpinWheelManager: the main menu's prize wheel. A spin costs one stored spin; a free spin comes every
// six hours while the panel is open, or at once for a rewarded ad. The wheel lands on a segment drawn
// from a weighted table (coins in four sizes, extra spins in two, or nothing) by turning in fixed
// 22.5-degree steps, while a pointer swings and settles with a tick as the wheel stops. A rewarded ad
// then pays the same prize once more ("2X").
//
// From the spin until its prize is settled (paid, or the no-win pop-up shown) menu input and the back
// button stay off: the free-spin timer and the pop-ups do not turn them on in between.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "src/meta/spin_wheel/Rewards.h"

class SpinWheelManager : public engine::component {
public:
    static constexpr double FreeSpinSeconds = 6 * 3600;

    int valueFromRemoteConfig = 0;
    engine::handle<engine::canvas> canvas;
    engine::handle<engine::object> wheel;
    engine::handle<engine::object> indicator;
    engine::handle<engine::ui_text> spinTimeText;
    engine::handle<engine::ui_text> remainingSpinsText;
    engine::handle<engine::ui_text> _spinButtonText;
    engine::handle<engine::ui_text> CoinsText;
    engine::handle<engine::button> spinButton;
    engine::handle<engine::ui_image> spinButtonSprite;
    engine::handle<engine::animator> spinBtn_animator;
    engine::handle<engine::object> spinWheel_Panel;
    engine::handle<engine::object> spinButtonText;
    engine::handle<engine::object> spinButtonAdHolder;
    engine::handle<engine::object> x2Text;
    engine::handle<engine::object> X2_Button;
    engine::handle<engine::object> notClickable;
    engine::handle<engine::object> backButton;
    engine::handle<engine::object> notification_Canvas;
    engine::handle<engine::object> notification_popup;
    engine::handle<engine::ui_text> notificationTxt;
    engine::handle<engine::ui_text> notificationTxt_Title;
    engine::handle<engine::ui_image> Notification_Image;
    // Spin-button colours: [0] a spin for an ad, [1] a spin held.
    std::vector<engine::color> _Image;
    // Spin-caption colours: [0] a spin held, [1] a spin for an ad.
    std::vector<engine::color> textMaterial;
    engine::handle<engine::object> spinWheel_Canves;
    engine::handle<engine::object> spinWheelPanel;
    std::vector<engine::handle<engine::object>> coinsPos;
    std::vector<engine::vec2> coinsStartPos;
    engine::handle<engine::object> targetPos;
    engine::handle<engine::ui_text> spinReward_1;
    engine::handle<engine::ui_text> spinReward_2;
    engine::handle<engine::ui_text> spinReward_3;
    engine::handle<engine::ui_text> spinReward_4;
    float time = 0.025f;
    int noOfRotations = 4;
    engine::vec3 rotation{0, 0, -22.5f};
    engine::vec3 rotationIndicator{0, 0, 45};
    engine::tween_handle wheelSequence;
    engine::tween_handle indicatorTween;
    int gift = 1;
    int preGift = 0;
    int coins = 0;
    int spins = 0;
    std::vector<Rewards> rewards;
    double wait1By2Sec = 0.5;
    engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    float delay = 0;
    bool firstTime = false;
    bool adWatched = false;
    int multiplier = 1;
    std::vector<int> probabilities{39, 11, 15, 10, 8, 5, 9, 3};
    std::vector<int> reward2XProbabilities{23, 14, 18, 11, 12, 7, 10, 5};
    std::vector<int> cf;
    std::vector<int> reward2XCf;
    bool setCf = false;
    bool sequenceCreated = false;
    engine::tween_handle sequence;
    std::string uid;
    bool isSpin = false;
    double timeDifference = 0;  // seconds

    void SpinWheel();
    void FreeSpin();
    void GiveReward_2X();
    void Reward_2X();
    void OnClose();
    void showBackbtn();
    void ShowNotificationPanal(const std::string& message, const std::string& title);
    double CalculateRewardForCoins();
    void UpdateRemainingSpins();
    void ChangeToAdBtn();
    void SetUIAfterSpin();
    void spinwheelUnlock();
    void SetProbability();
    void SetCumulativeFrequency();
    void SetReward();
    void SetGift(int segment);
    void ResetRewards();
    void NextTime();
    void AnimateWheel();
    void UpdateIndicatorAnimation(double wait);
    void GiveReward();
    void UpdateRewardArray();
    void CoinsAnimationWithDelay();
    void upCoin();
    int GetNoOfRotationsToReachCurrentGiftFromZero() const;
    int GetNoOfRotationsToReachZeroFromPreviousGift() const;
    void CreateSequence();
    void PlayScalingAnimation();
    void StopScalingAnimation();
    void AnimateSpinButton();

    // A spin is under way: from the spin until its prize is paid or its no-win pop-up shows.
    bool spinning() const { return spinning_; }

    void on_enable() override;
    void start() override;
    void update() override;
    void on_disable() override;

private:
    engine::routine pay_after_stop();
    engine::routine settle_pointer(double wait);
    void start_pointer_swing();
    void spin_steps(engine::sequence& s, int count, float seconds_each);
    void settle();
    void show_no_win();
    void menu_input(bool on);
    void schedule_reminder();

    bool spinning_ = false;
    bool paid_ = false;        // the stopped wheel's prize was handed out
    bool no_win_due_ = false;  // the no-win pop-up's time came before the wheel stopped
    bool doubled_ = false;     // this spin's 2X was paid
};
