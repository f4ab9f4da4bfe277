// The stage framework's shared services: ordered answers, the four-id check, clearing an order, order
// badges and the changed question, and press feedback shared by all items of a stage.
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/stage/BaseStage.h"
#include "tests/game/hud/hud_fixture.h"

namespace hud_test {
namespace {

// The tests write a small level 3, open it and drive its BaseStage directly, setting its public
// lists and index and then calling the one method under test. Results are read back from the UI
// manager's outcome and question text, or from the objects and scales the method touched. No
// pointer input is used, so each test puts the stage into the state that taps would have left
// before it calls anything. Tests that need a verdict more than once reopen the level for each
// case, because an outcome belongs to one run of the level.
class stage_services : public hud_fixture {
protected:
    // Rewrites the level file on each call, so two calls in one test give two independent levels.
    // The question text is pasted into the JSON as it is, so a quote or backslash in it would
    // break the template. The short run gives the new level time to start before a test touches
    // its fields.
    BaseStage& open_stage(const std::string& changed_question = "") {
        write_level(3, R"({"name": "Level_3", "components": [
            {"type": "LvlInfo", "level": 3, "question": "Tap them in order", "changedQuestion": ")" +
                           changed_question + R"(", "guides": ["a", "b"]},
            {"type": "BaseStage"}]})");
        open_level(3);
        run(0.1);
        return *find("Level_3")->get_component<BaseStage>();
    }
};

TEST_F(stage_services, ordered_answers_are_judged_element_by_element) {
    // The second row holds the same ids as the right order, but 3 stands where 1 is expected, so
    // equal contents are not enough. The third row is a correct beginning, yet it fails because
    // its length differs.
    const struct {
        std::vector<int> produced;
        GP_UI_Manager::attempt_outcome verdict;
    } cases[] = {{{2, 1, 3}, GP_UI_Manager::attempt_outcome::right},
                 {{2, 3, 1}, GP_UI_Manager::attempt_outcome::wrong},
                 {{2, 1}, GP_UI_Manager::attempt_outcome::wrong}};
    for (const auto& c : cases) {
        // A fresh level for each case keeps the previous verdict from being read as this one's.
        BaseStage& stage = open_stage();
        stage.RightOrder = {2, 1, 3};
        stage.OrderList = c.produced;
        stage.CompareLists();
        EXPECT_EQ(ui().outcome(), c.verdict) << c.produced.size() << " ids";
    }
}

TEST_F(stage_services, four_ids_end_the_level_as_right_whatever_they_are) {
    // Three and five ids leave the level open, so the rule is exactly four, not at least four.
    // Four equal ids win as well, which shows that neither their values nor duplicates matter.
    const struct {
        std::vector<int> produced;
        GP_UI_Manager::attempt_outcome verdict;
    } cases[] = {{{1, 2, 3}, GP_UI_Manager::attempt_outcome::playing},
                 {{1, 2, 3, 4, 5}, GP_UI_Manager::attempt_outcome::playing},
                 {{9, 9, 9, 9}, GP_UI_Manager::attempt_outcome::right}};
    for (const auto& c : cases) {
        BaseStage& stage = open_stage();
        // RightOrder is not filled in here, because IsLists judges by the count alone.
        stage.OrderList = c.produced;
        stage.IsLists();
        EXPECT_EQ(ui().outcome(), c.verdict) << c.produced.size() << " ids";
    }
}

TEST_F(stage_services, clearing_an_order_hides_the_badges_and_lets_every_item_be_tapped_again) {
    BaseStage& stage = open_stage();
    std::vector<engine::object*> badges;
    for (int i = 0; i < 2; ++i) {
        engine::object* item = rt().create_object("Item" + std::to_string(i));
        auto* box = item->add_component<engine::box_collider>();
        // A disabled collider stands for an item that has already been tapped.
        box->set_enabled(false);
        engine::object* badge = rt().create_object("Badge", item);
        badge->add_component<engine::sprite_renderer>()->emoji = "1️⃣";
        badges.push_back(badge);
        // Only the item's collider is handed to the stage. The badge is never registered, so
        // ClearList has to find it by itself.
        stage.collidersArray.push_back(box);
    }
    // One recorded id with the index at 1 is the state after a single tap. Both must go back
    // together, or the next badge number would no longer match the length of the list.
    stage.OrderList = {1};
    stage.currentIndex = 1;
    stage.ClearList();
    EXPECT_TRUE(stage.OrderList.empty());
    EXPECT_EQ(stage.currentIndex, 0);
    for (auto& box : stage.collidersArray) EXPECT_TRUE(box->enabled());
    for (auto* badge : badges) EXPECT_FALSE(badge->active_self());
}

TEST_F(stage_services, order_numbers_show_on_their_badge_and_switch_the_question_when_the_level_has_another) {
    BaseStage& stage = open_stage("Now the other way round");
    engine::object* badge = rt().create_object("Badge");
    // The text sits on a child of the badge, and the badge is switched off before the call, so the
    // label must be found under an inactive parent.
    engine::object* label = rt().create_object("Label", badge);
    auto* text = label->add_component<engine::ui_text>();
    badge->set_active(false);
    stage.currentIndex = 2;
    // The number shown is currentIndex as it stands, 2 giving "2", so a caller has to advance the
    // index before asking for the badge. The same call also switches the question.
    stage.AssignOrderNumber(badge);
    EXPECT_TRUE(badge->active_self());
    EXPECT_EQ(text->text, "2");
    EXPECT_EQ(ui().Question_Text->text, "Now the other way round");

    BaseStage& plain = open_stage();
    plain.ChangeQuestion();
    EXPECT_EQ(ui().Question_Text->text, "Tap them in order") << "an empty changed question changes nothing";
}

TEST_F(stage_services, press_feedback_is_shared_by_the_items_and_restores_the_scale_before_allowing_more) {
    BaseStage& stage = open_stage();
    engine::transform& a = rt().create_object("A")->transform();
    engine::transform& b = rt().create_object("B")->transform();
    // A starting scale of 2 instead of 1 shows that the press size depends on the item: 2 shrinks
    // to 1.8, nine tenths of it.
    a.local_scale = {2, 2, 1};
    stage.ChangeScale(&a);
    EXPECT_FALSE(stage.isClickAble);
    stage.ChangeScale(&b);  // held elsewhere: no feedback
    run(0.04);              // still shrinking
    EXPECT_LT(a.local_scale.x, 2);
    EXPECT_GT(a.local_scale.x, 1.8f);
    // The release comes in the middle of the shrink, with the scale between 1.8 and 2. The item
    // must still return to 2, the scale it had before the press, and not to the value it had
    // reached.
    stage.ResetScale(&a);
    EXPECT_FALSE(stage.isClickAble) << "feedback stays off until the scale is back";
    run(0.1);
    EXPECT_FLOAT_EQ(a.local_scale.x, 2);
    // The second item's press was dropped, not queued: its scale is untouched even after the first
    // item has finished.
    EXPECT_FLOAT_EQ(b.local_scale.x, 1);
    EXPECT_TRUE(stage.isClickAble);

    // A second press reaches 1.8 again, so repeated presses do not shrink the item step by step.
    stage.ChangeScale(&a);
    run(0.1);
    EXPECT_FLOAT_EQ(a.local_scale.x, 1.8f);
}

}  // namespace
}  // namespace hud_test
