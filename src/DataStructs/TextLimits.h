#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellomar {

/// How long each text that a person types may be. The game server refuses a longer one, and the
/// screen's input field stops there as the person types; both count with `textLength`, in
/// characters (Unicode code points), so that the limit is the same in every script.
struct TextLimits {
    std::size_t loginName = 60; ///< a user's name (the name entry, the settings, the account dialogs)
    std::size_t gameName = 60; ///< a game's name; an empty one is taken too
    std::size_t chatLine = 200; ///< one chat line
    std::size_t caption = 200; ///< a picture's caption, and the caption guessed for a pair
    std::size_t email = 254; ///< an e-mail address
    std::size_t password = 256; ///< a password, at the most
    std::size_t nickname = 40; ///< the name a player gives a friend
    std::size_t friendCode = 20; ///< a friend code typed to look a player up
    std::size_t setName = 60; ///< the description of a saved picture set
    std::size_t review = 999; ///< the text of a review
    std::size_t feedback = 4000; ///< a feedback message
};
inline constexpr TextLimits kTextLimits;

/// The number of characters (code points) in UTF-8 text. A byte that starts no character of valid
/// UTF-8 counts as one character of its own, so that no text is shorter than its characters.
std::size_t textLength(std::string_view utf8);

/// The longest start of `utf8` that has at most `limit` characters, cut between characters.
std::string clipText(std::string_view utf8, std::size_t limit);

} // namespace vellomar
