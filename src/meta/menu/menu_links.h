// The outside links and share texts of the game's build: where rate, more games, privacy and credits
// lead, and the message the share sheet carries.
#pragma once

namespace mindbend::links {

inline constexpr const char* rate = "https://mindbend.example/rate";
inline constexpr const char* more_games = "https://mindbend.example/games";
inline constexpr const char* privacy = "https://mindbend.example/privacy";
inline constexpr const char* credits = "https://mindbend.example/credits";
inline constexpr const char* other_game_store = "https://mindbend.example/tilequest";

inline constexpr const char* share_subject = "Download Tilequest";
inline constexpr const char* share_text = "Download Tilequest. Get for Free. \nCheers\n\n";
inline constexpr const char* share_chooser_title = "Share your high score";
inline constexpr const char* share_toast = "Share text copied to the clipboard";

}  // namespace mindbend::links
