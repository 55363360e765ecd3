#include "lobby/FallingCards.h"

#include "engine/Scene.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/art/DemoPictures.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/RotateCard.h"

#include <array>

namespace vellomar {

namespace {
constexpr std::array kSuits {"h", "s", "d", "c"};
constexpr float kSpread = 10; ///< the drop points lie across this width, centred
constexpr float kDropArea = 1.5F; ///< radius about each drop point
constexpr float kRespawn = 2.6F; ///< seconds; each card drops again within one to two of these
} // namespace

FallingCards::FallingCards(Scene& scene, CardArtLibrary& art, std::function<bool()> wanted)
    : CardDecor(scene, art)
    , m_wanted(std::move(wanted))
{
    const std::vector<int> backs = builtInBackIds();
    for (int i = 0; i < kCount; ++i) {
        // A spread of values, suits, pictures and backs, so that no two cards look alike.
        Card& card = addCard(QString::fromLatin1(kSuits.at(static_cast<std::size_t>(i) % kSuits.size()))
            + QString::number(1 + (i * 5) % 13));
        auto& fall = scene.add<CardFall>(card);
        fall.card = CardArtLibrary::faceKey(card.cardValue);
        fall.image = CardArtLibrary::demoKey((i * 7) % kDemoPictureCount);
        fall.back = CardArtLibrary::backKey(backs.at(static_cast<std::size_t>(i * 4) % backs.size()));
        const float x = -kSpread / 2 + kSpread * static_cast<float>(i) / static_cast<float>(kCount - 1);
        fall.origin = QVector3D(x, kDropHeight, static_cast<float>(i % 3) * 4);
        fall.distance = kDropArea;
        fall.respawnTime = kRespawn;
        // Out of sight until its first drop.
        card.transform().setPosition(fall.origin);
        card.setActive(false);
        fall.setEnabled(false);
        m_cards.push_back(&card);
        m_falls.push_back(&fall);
    }
}

void FallingCards::onUpdate()
{
    if (const bool wanted = m_wanted && m_wanted(); wanted != shown())
        setShown(wanted);
}

void FallingCards::showCards(bool shown)
{
    for (Card* card : m_cards)
        card->setActive(shown);
    for (CardFall* fall : m_falls)
        fall->setEnabled(shown);
}

} // namespace vellomar
