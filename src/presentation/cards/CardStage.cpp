/*
 * Holds the camera, the floor and the lists of cards and effects that a view draws. Joining and
 * leaving emit a change signal only when a list really changes, which tells QML to read the
 * converted lists again.
 */
#include "presentation/cards/CardStage.h"

#include "presentation/art/CardArtLibrary.h"
#include "presentation/cards/Card.h"
#include "presentation/effects/CardEffect.h"

namespace vellomar {

CardStage::CardStage(CardArtLibrary* art, QObject* parent)
    : QObject(parent)
    , m_art(art)
{
    // The camera stands 45 units before the cards at z 0, with the floor behind them.
    m_camera.setPosition({0, 0, -45});
    m_floor.setPosition(kFloorPlace);
}

void CardStage::addCard(Card* card)
{
    if (m_cards.contains(card))
        return;
    m_cards.append(card);
    emit cardsChanged();
}

void CardStage::removeCard(Card* card)
{
    // The list holds plain pointers, so a card must leave before it is gone; removing it twice is
    // harmless.
    if (m_cards.removeAll(card) > 0)
        emit cardsChanged();
}

void CardStage::addEffect(CardEffect* effect)
{
    if (m_effects.contains(effect))
        return;
    m_effects.append(effect);
    emit effectsChanged();
}

void CardStage::removeEffect(CardEffect* effect)
{
    if (m_effects.removeAll(effect) > 0)
        emit effectsChanged();
}

QList<QObject*> CardStage::cardObjects() const
{
    QList<QObject*> objects;
    objects.reserve(m_cards.size());
    for (Card* card : m_cards)
        objects.append(card);
    return objects;
}

QList<QObject*> CardStage::effectObjects() const
{
    QList<QObject*> objects;
    objects.reserve(m_effects.size());
    for (CardEffect* effect : m_effects)
        objects.append(effect);
    return objects;
}

} // namespace vellomar
