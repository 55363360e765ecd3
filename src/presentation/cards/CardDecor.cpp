/*
 * Gives decorating cards a private stage and passes visibility on to the subclass.
 */
#include "presentation/cards/CardDecor.h"

#include "engine/Scene.h"
#include "presentation/cards/Card.h"

namespace vellomar {

CardDecor::CardDecor(Scene& scene, CardArtLibrary& art)
    : Component(scene)
    , m_stage(&art)
{
}

Card& CardDecor::addCard(const QString& value)
{
    Card& card = scene().add<Card>(m_stage);
    card.castsShadow = false;
    card.cardValue = value;
    return card;
}

void CardDecor::setShown(bool shown)
{
    // Runs before the signal, so listeners find the cards already switched; hiding at the start
    // still reaches them.
    showCards(shown);
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

} // namespace vellomar
