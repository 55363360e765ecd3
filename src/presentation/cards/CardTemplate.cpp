/*
 * Builds a card with its three behaviours and links them to each other and to the stage.
 */
#include "presentation/cards/CardTemplate.h"

#include "engine/Scene.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"

namespace vellomar {

CardObject makeCard(Scene& scene, Session& session, CardStage& stage)
{
    CardObject made;
    made.card = &scene.add<Card>(stage);
    // The order matters: opening needs the flip, and closing needs the opener. The flip's link to
    // the closer can only be set afterwards.
    made.flip = &scene.add<FlipScript>(session, *made.card);
    made.open = &scene.add<OpenCard>(session, *made.card, *made.flip);
    made.close = &scene.add<CloseCard>(session, *made.card, *made.open);
    made.flip->mainCamera = &stage;
    made.flip->closer = made.close;
    made.close->mainCamera = &stage;
    // Registered as companions, the three are destroyed along with the card.
    made.card->addCompanion(*made.open);
    made.card->addCompanion(*made.flip);
    made.card->addCompanion(*made.close);
    return made;
}

} // namespace vellomar
