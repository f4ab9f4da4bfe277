/*
 * Builds the two reminder lists from one table of title and body pairs. The channel list is the
 * table copied in order. The reward list is assembled from chosen table rows, two arrays of titles
 * that are looked up again in the table, and a few altered bodies. In both lists the position is
 * the notification id, so the order of rows, arrays and loops is part of the result.
 */
#include "src/services/notifications/notification_texts.h"

#include <array>
#include <string_view>
#include <utility>

namespace mindbend {

namespace {

using pair = std::pair<std::string_view, std::string_view>;

// Row order matters twice: it gives the channel ids directly, and build_reward_texts picks rows 14
// to 20 by number. Inserting a row above those shifts both. The size is fixed at 42, so a removed
// row would leave an empty pair at the end instead of failing to compile.
constexpr std::array<pair, 42> channel_pairs{{
    {"Spin for Surprises:", "🔄 Spin the wheel for surprises! What will today's spin reveal"},
    {"Lucky Spin Time:", "🍀 It's your lucky time! Spin the wheel and grab a prize."},
    {"Spin & Smile:", "😊 Spin the wheel and smile at what you win!"},
    {"Spin The Wheel:", "🎉 Feeling stuck? Take a spin for a helpful tip!"},
    {"One More Spin:", "🎡 One more spin is waiting for you. Give it a whirl!"},
    {"Brain Genius:", "🧠 Even a brain genius needs luck. Your free spin is ready!"},
    {"Spin Wheel Extravaganza Unleashed:", "🎊 The spin wheel extravaganza is on! Spin now for big rewards."},
    {"Spin & Win Now:", "🏆 Spin now and win coins right away!"},
    {"Wheel of Fortune:", "💰 Fortune is turning your way. Spin the wheel!"},
    {"Daily Spin Fun Time:", "🎈 It's daily spin fun time! Come and take your spin."},
    {"Spin Wheel Delight:", "✨ A delightful spin awaits. Tap to play!"},
    {"Spin Wheel Jackpot:", "💎 The jackpot could be yours. Spin the wheel now!"},
    {"Spin Wheel Spectacle:", "🌟 Don't miss the spin wheel spectacle. Your spin is ready!"},
    {"Spin Wheel Marvel:", "🎯 See what marvel the wheel brings today. Spin it!"},
    {"Daily Reward:", "🎁 Daily treat time! Log in now and claim your exclusive reward!"},
    {"Daily Dash for Rewards:", "🏃 Dash in and grab your daily reward in Quizmora!"},
    {"Daily Delight Awaits:",
     "✨ Daily delight awaits you! Experience the joy of your daily reward in Quizmora."},
    {"Daily Cheerful Surprise:", "🎈 A cheerful surprise is waiting in Quizmora. Claim it today!"},
    {"Daily Hopeful Horizon:", "🌅 A new day, a new reward. Come back to Quizmora and collect it!"},
    {"Daily Gratitude Boost:", "🙏 Thanks for playing! Your daily reward in Quizmora is ready."},
    {"Hopeful Extravaganza Today:", "🎉 Today's reward extravaganza is here. Open Quizmora and claim it!"},
    {"Daily Surprise:", "🎁 Your daily surprise is ready in Quizmora!"},
    {"Daily Treasure Unlocked:", "🗝️ Today's treasure is unlocked. Claim it in Quizmora!"},
    {"Daily Gratitude Gift:", "💝 A gift of thanks awaits you in Quizmora. Collect it now!"},
    {"Daily Thrill Quest:", "⚡ Today's thrill: a fresh reward in Quizmora. Go get it!"},
    {"Daily Radiance Awaits:", "🌞 Your daily reward shines bright in Quizmora. Claim it!"},
    {"Daily Consistency Boost:", "📅 Keep your streak going! Today's reward is waiting in Quizmora."},
    {"Daily Joyful Oasis:", "🌴 Take a joyful break and claim your daily reward in Quizmora."},
    {"Motivational Prompt:",
     "💪 Ready for a brain logic thrill? Show those levels who's boss in Quizmora! You got this!"},
    {"Daily Challenge Conqueror:", "🏅 Conquer today's challenge in Quizmora. New levels are waiting!"},
    {"Brain Logic Hero:", "🦸 Be the logic hero! Crack a tricky level in Quizmora."},
    {"Brain Prodigy:", "🌠 Prodigies play every day. Prove it in Quizmora!"},
    {"Brain Conqueror's Call:", "📣 Your brain is calling! Conquer the next puzzle in Quizmora."},
    {"Soulful Quest:", "🌈 A calm puzzle for the soul awaits in Quizmora."},
    {"Brain Emotional Conquest:", "❤️ Feel the joy of a solved puzzle. Play Quizmora now!"},
    {"Epic Combo Quest:", "🔥 Chain your wins into an epic combo in Quizmora!"},
    {"Brain Discipline:", "🚀 Discipline in every move. Become a Brain maestro."},
    {"Legend Rising:", "👑 A legend is rising. Keep solving in Quizmora!"},
    {"Brain Twister:", "😊 This game will make you smile 😊"},
    {"Need a breather?", "🌿 Take a breather with a quick puzzle in Quizmora."},
    {"Stressed?", "😆 Achieving greatness or just achieving laughs? Find out in Quizmora!"},
    {"Epic Quest:", "🗺️ Your epic quest continues. Jump back into Quizmora!"},
}};

// The reward reminders' titles in id order after the seven daily-reward ones.
constexpr std::array<std::string_view, 14> spin_order{"Spin for Surprises:",
                                                      "Spin & Win Now:",
                                                      "Lucky Spin Time:",
                                                      "Wheel of Fortune:",
                                                      "Spin & Smile:",
                                                      "Daily Spin Fun Time:",
                                                      "Spin The Wheel:",
                                                      "Spin Wheel Delight:",
                                                      "One More Spin:",
                                                      "Spin Wheel Jackpot:",
                                                      "Brain Genius:",
                                                      "Spin Wheel Spectacle:",
                                                      "Spin Wheel Extravaganza Unleashed:",
                                                      "Spin Wheel Marvel:"};
// The order in which the motivational titles repeat in the reward list. Each entry must match a
// table title character for character, colon included, because body_of looks it up by text. The
// last two table titles, "Stressed?" and "Epic Quest:", are not used here.
constexpr std::array<std::string_view, 12> motivational_order{
    "Motivational Prompt:", "Epic Combo Quest:", "Daily Challenge Conqueror:",
    "Brain Discipline:",    "Brain Logic Hero:", "Legend Rising:",
    "Brain Prodigy:",       "Brain Twister:",    "Brain Conqueror's Call:",
    "Need a breather?",     "Soulful Quest:",    "Brain Emotional Conquest:"};

// A linear search that returns the first match, so titles in the table have to stay unique.
std::string body_of(std::string_view title) {
    for (const auto& [t, b] : channel_pairs)
        if (t == title) return std::string(b);
    // An unknown title yields an empty body, not an error, so a misspelt entry in an order array
    // would show up only as a reminder without text.
    return {};
}

// Swaps every occurrence of one game name for the other. It takes the text by value and edits that
// copy, leaving the table untouched.
std::string renamed(std::string text) {
    constexpr std::string_view from = "Quizmora", to = "Thinkvale";
    // The search resumes behind the inserted name, so a replacement that itself contained the
    // searched name could not loop forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Titles and bodies are appended in step, which keeps the two vectors the same length and each
// pair at its table row's index.
reminder_texts build_channel_texts() {
    reminder_texts t;
    for (const auto& [title, body] : channel_pairs) {
        t.titles.emplace_back(title);
        t.bodies.emplace_back(body);
    }
    return t;
}

// Appends in id order: 1 + 6 daily-reward texts fill ids 0-6, 14 spin texts fill 7-20, and 12 + 12
// + 6 motivational texts fill 21-50, 51 in all. Moving a step renumbers everything after it.
reminder_texts build_reward_texts() {
    reminder_texts t;
    auto add = [&](std::string_view title, std::string body) {
        t.titles.emplace_back(title);
        t.bodies.push_back(std::move(body));
    };
    // Takes only the title from the table. The body is written out because the table's version
    // names no game, so renamed could not produce this wording.
    add(channel_pairs[14].first,
        "🎁 Daily treat time! Log in now and claim your exclusive reward in Thinkvale!");
    // Rows 15 to 20 become ids 1 to 6. The remaining daily-reward rows, 21 to 27, appear only in
    // the channel list.
    for (std::size_t i = 15; i <= 20; ++i)
        add(channel_pairs[i].first, renamed(std::string(channel_pairs[i].second)));
    for (auto title : spin_order) add(title, body_of(title));
    // Two full rounds of twelve and a third cut off after six: ids 21-32, 33-44 and 45-50. The
    // last one is therefore "Legend Rising:".
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < (round < 2 ? motivational_order.size() : 6); ++i) {
            std::string_view title = motivational_order[i];
            std::string body = body_of(title);
            // This title opens each round, so the renamed body sits at ids 21, 33 and 45.
            if (title == "Motivational Prompt:") body = renamed(body);
            // Tenth in the order, so it occurs in the first two rounds only, at ids 30 and 42. The
            // asterisk belongs to the reward list; the channel list keeps the plain body.
            if (title == "Need a breather?") body = "*" + body;
            add(title, body);
        }
    return t;
}

}  // namespace

// Builds new vectors on each call; the caller owns the result and can keep or change it freely.
reminder_texts channel_reminder_texts() {
    return build_channel_texts();
}

reminder_texts reward_reminder_texts() {
    return build_reward_texts();
}

}  // namespace mindbend
