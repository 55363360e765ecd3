#pragma once

// The one card that the match, the demo and the previews all make: a Card with its OpenCard,
// FlipScript and CloseCard, wired together on a stage.

#include <QPointer>

namespace vellomar {

class Card;
class CardStage;
class CloseCard;
class FlipScript;
class OpenCard;
class Scene;
struct Session;

struct CardObject {
    Card* card = nullptr;
    OpenCard* open = nullptr;
    FlipScript* flip = nullptr;
    CloseCard* close = nullptr;
};

/// Makes a card on `stage`; its camera is the card's main camera. The maker then dresses it and
/// fills its grid place before the next frame, when it starts.
CardObject makeCard(Scene& scene, Session& session, CardStage& stage);

} // namespace vellomar
