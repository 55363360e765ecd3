/*
 * Checks a game's settings and turns them into a shuffled grid of cards, and holds the arithmetic
 * for caption points and picture shares. Settings are meant to pass settingsProblem() before
 * deal() uses them, though deal() itself checks the card count and answers an unknown one with an
 * empty grid. The shape found by gridShape() decides both the number of pairs and the place of
 * each card. Randomness comes from the caller's Rng, and nothing is kept between calls.
 */
#include "server/rules/Deal.h"

#include "DataStructs/TextLimits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vellomar::server::rules {

std::optional<GridShape> gridShape(std::int32_t cardCount)
{
    for (const GridShape& shape : kGridShapes)
        if (shape.cards == cardCount)
            return shape;
    return std::nullopt;
}

std::optional<std::string> settingsProblem(const Game& game)
{
    // The checks run in order and the first failure is the one reported, so a game with several
    // bad settings gets one message at a time.
    if (!gridShape(game.card_count))
        return "card_count must be one of 6, 12, 20, 24, 30, 42, 48, 56";
    if (game.player_count < 1 || game.player_count > kLimits.maxPlayers)
        return "player_count must be 1 to 12";
    // Six players in three teams pass, as 6 % 3 is 0. Four players in four teams fail, since teams
    // of one are not allowed, and so do two players in four teams, since 2 % 4 is 2.
    if (game.team_count != 0
        && (game.team_count < 2 || game.team_count > kLimits.maxTeams || game.player_count % game.team_count != 0
            || game.player_count == game.team_count))
        return "team_count must be 0, or 2 to 5 and divide player_count into teams of two or more";
    if (game.card_flip < 0 || game.card_flip > kLimits.maxCardFlip)
        return "card_flip must be 0 to 9";
    if (game.match_animation < 0 || game.match_animation > kLimits.maxMatchAnimation)
        return "match_animation must be 0 to 13";
    if (game.game_speed < 0 || game.game_speed > kLimits.maxSpeed)
        return "game_speed must be 0 to 4";
    if (std::ranges::find(kTurnTimes, game.player_turn_time) == std::end(kTurnTimes))
        return "player_turn_time must be 0, 10, 20 or 30";
    if (textLength(game.name) > kTextLimits.gameName)
        return "name must have at most " + std::to_string(kTextLimits.gameName) + " characters";
    // The finite test is needed besides the limits: every comparison with NaN is false, so NaN
    // would pass them.
    if (!std::isfinite(game.x) || !std::isfinite(game.y) || std::abs(game.x) > 180 || std::abs(game.y) > 90)
        return "x and y must be a longitude and a latitude";
    if (static_cast<int>(game.card_range) < 0 || static_cast<int>(game.card_range) > 4)
        return "card_range must be 0 to 4";
    return std::nullopt;
}

namespace {

struct Face {
    Suit suit;
    std::int32_t value;
};

bool preferredValue(CardSelection range, std::int32_t value)
{
    // Aces are 14 and count with the faces, so NUMBERED covers 2 to 10 and FACE 11 to 14; other
    // selections accept every value.
    switch (range) {
    case CardSelection::NUMBERED:
        return value <= 10;
    case CardSelection::FACE:
        return value >= 11;
    default:
        return true;
    }
}

bool preferredSuit(const Game& game, Suit suit)
{
    // No suit switched on means no preference, not an empty deck.
    const bool any = game.hearts || game.clubs || game.diamonds || game.spades;
    if (!any)
        return true;
    switch (suit) {
    case Suit::HEART:
        return game.hearts;
    case Suit::CLUB:
        return game.clubs;
    case Suit::DIAMOND:
        return game.diamonds;
    case Suit::SPADE:
        return game.spades;
    default:
        return false;
    }
}

} // namespace

std::vector<CardData> deal(const Game& game, const std::vector<std::int32_t>& pictureIds, Rng& rng)
{
    const auto shape = gridShape(game.card_count);
    if (!shape)
        return {};
    const std::int32_t pairs = shape->cards / 2;

    // Faces the game asked for come first, the others fill up when they run short.
    std::vector<Face> preferred;
    std::vector<Face> others;
    for (Suit suit : {Suit::HEART, Suit::CLUB, Suit::DIAMOND, Suit::SPADE})
        for (std::int32_t value = kLimits.lowestValue; value <= kLimits.highestValue; ++value) {
            // Hearts alone with NUMBERED give nine preferred faces, 2 to 10. A grid of 24 cards
            // needs twelve pairs, so three more come from the others.
            const bool wanted = preferredSuit(game, suit) && preferredValue(game.card_range, value);
            (wanted ? preferred : others).push_back({suit, value});
        }
    std::shuffle(preferred.begin(), preferred.end(), rng);
    std::shuffle(others.begin(), others.end(), rng);
    // The two groups are shuffled apart and then joined, so the cut below drops unwanted faces
    // before wanted ones. Four suits of thirteen values make 52 faces, more than the 28 pairs of
    // the largest grid, so the resize only ever shortens.
    preferred.insert(preferred.end(), others.begin(), others.end());
    preferred.resize(static_cast<std::size_t>(pairs));

    std::vector<std::int32_t> pictures = pictureIds;
    std::shuffle(pictures.begin(), pictures.end(), rng);

    std::vector<CardData> cards;
    cards.reserve(static_cast<std::size_t>(shape->cards));
    for (std::int32_t pair = 0; pair < pairs; ++pair) {
        const Face& face = preferred[static_cast<std::size_t>(pair)];
        // Pictures are handed out without repeats as long as the ids differ; pairs beyond the last
        // picture get 0.
        const std::int32_t picture = pair < std::ssize(pictures) ? pictures[static_cast<std::size_t>(pair)] : 0;
        for (int twice = 0; twice < 2; ++twice)
            cards.push_back(CardData {0, 0, 0, face.value, face.suit, picture, false});
    }
    std::shuffle(cards.begin(), cards.end(), rng);
    for (std::int32_t i = 0; i < std::ssize(cards); ++i) {
        CardData& card = cards[static_cast<std::size_t>(i)];
        // Row and column follow from the index after the shuffle. With 4 columns, index 13 becomes
        // id 14 at row 3, column 1, and flip() reverses this as 3 * 4 + 1.
        card.id = i + 1;
        card.row = i / shape->cols;
        card.col = i % shape->cols;
    }
    return cards;
}

std::int32_t captionBonus(std::int32_t value)
{
    // An ace earns 11, jack to king 10, and a number card its own value, so a 7 earns 7.
    if (value == 14)
        return 11;
    if (value >= 11 && value <= 13)
        return 10;
    return value;
}

std::int32_t picturesNeeded(const Game& game, bool isCreator)
{
    if (!game.pics_required)
        return 0;
    const std::int32_t pairs = game.card_count / 2;
    if (game.only_creator_uploads)
        return isCreator ? pairs : 0;
    if (game.player_count <= 0)
        return pairs;
    // Rounded half to even, as the picture screen counts its slots.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<float>(pairs) / static_cast<float>(game.player_count)));
}

} // namespace vellomar::server::rules
