// The reminder texts: the 42 titles and bodies of the channel reminders (0-13 spin wheel, 14-27 daily
// reward, 28-41 motivational) and the 51 of the reward reminders (0-6 daily reward, 7-20 spin wheel,
// 21-50 motivational), each pair at the index of its notification id.
#pragma once

#include <string>
#include <vector>

namespace mindbend {

struct reminder_texts {
    std::vector<std::string> titles, bodies;
};

reminder_texts channel_reminder_texts();
reminder_texts reward_reminder_texts();

}  // namespace mindbend
