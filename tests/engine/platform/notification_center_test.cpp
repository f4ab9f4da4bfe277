// The notification service stand-in: scheduling by id on registered channels, status, update and cancel,
// delivery while running (tray, toast, received event) and repeating notifications, and the store in the
// data folder: schedules survive a restart, a notification due while the game was closed lands in the tray
// quietly, and a damaged store is kept aside without stopping the game.
#include "engine/platform/notification_center.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the notification centre over a scratch data folder and checks scheduling, delivery and what
// its store carries from one process to the next. Calling launch builds a runtime with a fixed
// clock and adds the platform and the centre, so a second call over the same folder plays a
// restart. Tests send content built by at, advance the clock with step, and read back status,
// scheduled entries, toasts and the captured log. The platform and center pointers are null before
// the first launch and are replaced by each later one.
class NotificationCenter : public ::testing::Test {
protected:
    // A new process over the same data folder, with the wall clock at `now`.
    engine::notification_center& launch(const std::string& now) {
        // The old process has to end before the new one opens the folder. Without this reset,
        // make_unique would build the new runtime while the old one was still alive.
        rt_.reset();
        engine::runtime_config cfg;
        cfg.asset_root = dir.path() / "assets";
        cfg.data_folder = dir.path() / "data";
        cfg.quiet_log = true;
        cfg.now = engine::parse_iso8601(now);
        rt_ = std::make_unique<engine::runtime>(cfg);
        // Emptied so that logged() sees just the lines of the current process. Capture starts
        // before the systems are added, which lets the damaged-store test find what the centre
        // logs while it is being created.
        log.clear();
        rt_->log().capture(&log);
        platform = rt_->add_system(
            std::make_unique<engine::platform>(*rt_, engine::platform_options{.headless = true}));
        center = rt_->add_system(std::make_unique<engine::notification_center>(*rt_, cfg.data_folder));
        return *center;
    }
    engine::notification_content at(const std::string& when, const std::string& title,
                                    std::optional<double> repeat = std::nullopt) {
        engine::notification_content c;
        c.title = title;
        // The emoji is there for the delivery test, which expects the toast to drop it and keep
        // the rest.
        c.text = "🎁 body of " + title;
        // The parse result is dereferenced directly, so the text passed in must be a valid ISO
        // 8601 time.
        c.fire_time = *engine::parse_iso8601(when);
        // Left empty, the notification fires once; otherwise this is the period in seconds, such
        // as 86400 for daily.
        c.repeat_seconds = repeat;
        return c;
    }
    // Needs a launched centre, and has to come before the first send, since an unknown channel is
    // refused. After a restart the channel is already known from the store.
    void register_channel() {
        engine::notification_channel ch;
        ch.id = "general";
        ch.name = "General";
        center->register_channel(ch);
    }
    bool logged(const std::string& part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared before rt_, so it is destroyed after it and the folder object outlives the runtime
    // that uses it.
    test_support::temp_dir dir;
    std::unique_ptr<engine::runtime> rt_;
    // Borrowed from rt_, which owns both systems; copies of these pointers do not survive another
    // launch.
    engine::platform* platform = nullptr;
    engine::notification_center* center = nullptr;
    std::vector<std::string> log;
};

TEST_F(NotificationCenter, IdsAreScheduledUpdatedAndCancelled) {
    launch("2026-03-10T09:00:00+01:00");
    register_channel();
    // A refused send returns false, logs the channel's name and leaves the id unknown.
    EXPECT_FALSE(center->send(at("2026-03-10T10:00:00+01:00", "lost"), 3, "nowhere"))
        << "a channel that was never registered takes nothing";
    EXPECT_TRUE(logged("no channel \"nowhere\""));
    EXPECT_EQ(center->status(3), engine::notification_status::unknown);

    ASSERT_TRUE(center->send(at("2026-03-10T10:00:00+01:00", "first"), 3, "general"));
    EXPECT_EQ(center->status(3), engine::notification_status::scheduled);
    // Updating under the same id replaces the pending entry instead of adding a second one.
    center->update_scheduled(at("2026-03-10T11:00:00+01:00", "moved"), 3, "general");
    ASSERT_EQ(center->scheduled().size(), 1u) << "one id, one notification";
    EXPECT_EQ(center->scheduled().at(3).content.title, "moved");
    // After a cancel the id reads the same as one that was never sent.
    center->cancel(3);
    EXPECT_EQ(center->status(3), engine::notification_status::unknown);
}

TEST_F(NotificationCenter, DeliveryWhileRunningAndRepeats) {
    // One second before the due time: the steps of 0.5 s and 0.6 s reach 09:59:59.5 and
    // 10:00:00.1, one on each side of it.
    launch("2026-03-10T09:59:59+01:00");
    register_channel();
    std::vector<int> received;
    center->received().subscribe(nullptr,
                                 [&](const engine::notification_entry& e) { received.push_back(e.id); });
    center->send(at("2026-03-10T10:00:00+01:00", "once"), 1, "general");
    center->send(at("2026-03-10T10:00:00+01:00", "daily", 86400), 2, "general");
    rt_->step(0.5);
    EXPECT_TRUE(received.empty()) << "nothing before its time";
    rt_->step(0.6);
    EXPECT_EQ(received, (std::vector<int>{1, 2}));
    EXPECT_EQ(center->status(1), engine::notification_status::delivered);
    EXPECT_EQ(center->status(2), engine::notification_status::scheduled) << "a repeating one stays scheduled";
    // The next time is counted from the planned 10:00:00, not from the late frame at 10:00:00.1,
    // so repeats do not drift.
    EXPECT_EQ(engine::format_iso8601(center->scheduled().at(2).content.fire_time),
              "2026-03-11T10:00:00.0000000+01:00");
    ASSERT_NE(platform->current_toast(), nullptr);
    // Both notifications raised a toast and the later one replaced the earlier. Its text is the
    // title, a space and the body.
    EXPECT_EQ(platform->current_toast()->text, "daily body of daily") << "the toast leaves out the emoji";
    // Clearing the tray forgets id 1, which had nothing but its delivered entry, while id 2 still
    // has a pending time and stays.
    center->cancel_all_displayed();
    EXPECT_EQ(center->status(1), engine::notification_status::unknown);
    EXPECT_EQ(center->status(2), engine::notification_status::scheduled);
}

TEST_F(NotificationCenter, SchedulesSurviveARestart) {
    launch("2026-03-10T09:00:00+01:00");
    register_channel();
    // Permission answers and the number of requests are stored too; the second process reads them
    // back below.
    center->request_permission("post");
    center->send(at("2026-03-10T12:00:00+01:00", "noon"), 5, "general");
    center->send(at("2026-03-12T12:00:00+01:00", "later"), 6, "general");
    // An hour before the clock, so it is overdue from the start and fires on the first step.
    center->send(at("2026-03-10T08:00:00+01:00", "every 2 h", 7200), 7, "general");
    rt_->step(0.1);  // 7 is due: delivered, next at 10:00

    // The game was closed until 13:00: 5 fired meanwhile, 7 fired at 10:00 and 12:00.
    launch("2026-03-10T13:00:00+01:00");
    std::vector<int> received;
    center->received().subscribe(nullptr,
                                 [&](const engine::notification_entry& e) { received.push_back(e.id); });
    rt_->step(0.1);
    EXPECT_TRUE(received.empty()) << "notifications that fired while closed raise no event";
    EXPECT_EQ(center->status(5), engine::notification_status::delivered);
    EXPECT_EQ(center->status(6), engine::notification_status::scheduled);
    // Missed repeats are skipped in whole periods: from 10:00 in steps of 7200 s, 14:00 is the
    // first time after the 13:00 launch.
    EXPECT_EQ(engine::format_iso8601(center->scheduled().at(7).content.fire_time),
              "2026-03-10T14:00:00.0000000+01:00");
    EXPECT_TRUE(center->permission_granted("post"));
    EXPECT_EQ(center->permission_requests("post"), 1);
    // The second process never registers the channel; it comes from the store.
    ASSERT_NE(center->channel("general"), nullptr);

    std::string error;
    // Reads the file in the folder directly, without a centre object, so it shows what has really
    // reached the disk.
    auto listing = engine::notification_center::listing_of(dir.path() / "data", &error);
    ASSERT_TRUE(listing) << error;
    EXPECT_NE(listing->find("  6 [general] 2026-03-12T12:00:00.0000000+01:00 once \"later\""),
              std::string::npos)
        << *listing;
    EXPECT_NE(listing->find("every 2 h"), std::string::npos);
}

// Each start cancels and schedules the same reminders again; the store is only rewritten when what it
// holds changes. A second link to the file shows whether it was replaced.
TEST_F(NotificationCenter, TheStoreIsRewrittenOnlyWhenItChanges) {
    const auto file = dir.path() / "data" / "notifications.json";
    const auto watch = dir.path() / "watch.json";
    // A hard link raises the count to 2. Replacing the file gives its name a new inode with a
    // count of 1, while the watch link keeps the old one. This depends on the store being replaced
    // as a whole, as writing into the same file would leave the count at 2.
    const auto rewritten = [&] { return std::filesystem::hard_link_count(file) == 1; };
    // The old link has to go first, because create_hard_link fails when the target name exists.
    const auto relink = [&] {
        std::filesystem::remove(watch);
        std::filesystem::create_hard_link(file, watch);
    };
    launch("2026-03-10T09:00:00+01:00");
    register_channel();
    center->send(at("2026-03-10T12:00:00+01:00", "noon"), 5, "general");
    // The store is written at the end of a frame, so this step makes sure there is a file to link
    // to.
    rt_->step(0.1);
    relink();

    struct step {
        const char* what;
        std::function<void()> change;
        bool rewrites;
    };
    // The rows build on each other: each compares with the store as the previous row left it, so
    // their order matters.
    const step steps[] = {
        {"the same reminder again",
         [&] {
             // Both calls fall within one frame, and the result equals what is on disk, so no
             // write is due.
             center->cancel(5);
             center->send(at("2026-03-10T12:00:00+01:00", "noon"), 5, "general");
         },
         false},
        {"a reminder moved",
         [&] {
             center->cancel(5);
             center->send(at("2026-03-10T13:00:00+01:00", "noon"), 5, "general");
         },
         true},
        {"a restart that schedules nothing new", [&] { launch("2026-03-10T09:00:01+01:00"); }, false},
        {"the same channel again", [&] { register_channel(); }, false},
        {"one more reminder", [&] { center->send(at("2026-03-11T12:00:00+01:00", "later"), 6, "general"); },
         true},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        // Gives the centre the end of a frame in which to write, if it has anything new.
        rt_->step(0.1);
        EXPECT_EQ(rewritten(), s.rewrites);
        // Brings the count back to 2 for the next row, whether or not the file was replaced.
        relink();
    }
    rt_.reset();
    EXPECT_FALSE(rewritten()) << "closing writes nothing new";
    launch("2026-03-10T09:00:02+01:00");
    // Ids 5 and 6 are both read back, so the skipped writes lost nothing.
    EXPECT_EQ(center->scheduled().size(), 2u);
}

TEST_F(NotificationCenter, ADamagedStoreIsKeptAsideAndTheGameGoesOn) {
    // Each text breaks at a later stage of reading: the syntax, the top-level type, a required
    // field, the type of a value.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"not JSON", "{\"scheduled\": ["},
        {"not an object", "[1, 2]"},
        {"a notification without a time", R"({"scheduled": [{"id": 4}]})"},
        {"a value of the wrong type", R"({"permissions": {"post": "yes"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(dir.path() / "data");
        // Removed so that the copy checked below must come from this round and not from the one
        // before.
        std::filesystem::remove(dir.path() / "data" / "notifications.json.corrupt");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // listing_of reads it.
        std::ofstream(dir.path() / "data" / "notifications.json") << c.text;
        std::string error;
        EXPECT_FALSE(engine::notification_center::listing_of(dir.path() / "data", &error));
        EXPECT_FALSE(error.empty());
        launch("2026-03-10T09:00:00+01:00");
        EXPECT_TRUE(logged("not read"));
        EXPECT_TRUE(center->scheduled().empty());
        // Gives the fresh store a change to save, so that a new file takes the damaged one's
        // place.
        register_channel();
        rt_->step(0.1);  // the store is written at the end of the frame
        EXPECT_EQ(*engine::read_file(dir.path() / "data" / "notifications.json.corrupt"), c.text)
            << "the damaged file is kept";
        EXPECT_TRUE(engine::notification_center::listing_of(dir.path() / "data", &error)) << error;
    }
}

}  // namespace
