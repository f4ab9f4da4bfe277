/*
 * Judges an expected result against the running attempt, answering pass, fail or pending. Right
 * and wrong are settled by the accepted answer, complete and failed by the recorded outcome. A
 * verdict that can no longer come true fails at once instead of staying pending.
 */
#include "src/core/hud/attempt_expectation.h"

#include "src/core/hud/GP_UI_Manager.h"

namespace mindbend {

engine::expect_outcome expect_attempt_outcome(engine::expect_kind kind) {
    using outcome = GP_UI_Manager::attempt_outcome;
    const GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (!ui) return engine::expect_outcome::pending("the gameplay scene is not open");
    const outcome now = ui->outcome();
    // Empty means no answer yet, which differs from false, a wrong answer.
    const std::optional<bool> answer = ui->answer();
    const bool ended = now == outcome::complete || now == outcome::failed;
    switch (kind) {
        case engine::expect_kind::right:
            if (answer)
                return *answer ? engine::expect_outcome::pass()
                               : engine::expect_outcome::fail("answered wrong");
            // An attempt that ended unanswered, such as by a time-out, can no longer satisfy this
            // expectation.
            return ended ? engine::expect_outcome::fail("the level ended without an answer")
                         : engine::expect_outcome::pending("no answer yet");
        case engine::expect_kind::wrong:
            if (answer)
                return *answer ? engine::expect_outcome::fail("answered right")
                               : engine::expect_outcome::pass();
            return ended ? engine::expect_outcome::fail("the level ended without an answer")
                         : engine::expect_outcome::pending("no answer yet");
        case engine::expect_kind::complete:
            if (now == outcome::complete) return engine::expect_outcome::pass();
            // A wrong answer already rules out completion, so this fails before the failed panel
            // records anything; a right answer stays pending until the complete panel does.
            if (now == outcome::failed || now == outcome::wrong)
                return engine::expect_outcome::fail("the level failed");
            return engine::expect_outcome::pending("the complete panel has not recorded a result");
        case engine::expect_kind::failed:
            if (now == outcome::failed) return engine::expect_outcome::pass();
            // Mirrors the case above: a right answer fails early and a wrong one waits for the
            // failed panel.
            if (now == outcome::complete || now == outcome::right)
                return engine::expect_outcome::fail("the level was completed");
            return engine::expect_outcome::pending("the failed panel has not recorded a result");
    }
    // Reached only by a kind outside the four cases, which fails rather than waiting forever.
    return engine::expect_outcome::fail("unknown expectation");
}

}  // namespace mindbend
