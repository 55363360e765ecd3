#include "lobby/Showcase.h"

#include "engine/Scene.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "presentation/art/DemoPictures.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/RotateCard.h"

namespace vellomar {

namespace {
/// The court cards and aces the showcase shows, one suit after another.
QStringList showcaseFaces()
{
    QStringList faces;
    for (const char* suit : {"h", "s", "d", "c"})
        for (int value : {1, 11, 12, 13})
            faces.push_back(CardArtLibrary::faceKey(QString::fromLatin1(suit) + QString::number(value)));
    return faces;
}
} // namespace

Showcase::Showcase(Scene& scene, CardArtLibrary& art)
    : CardDecor(scene, art)
    , m_card(&addCard(QStringLiteral("h12")))
    , m_rotate(&scene.add<RotateCard>(*m_card))
{
    stage()->camera()->setPosition(kCameraPosition);
    m_card->transform().setScale(kScale);
    m_card->setCardFace(CardArtLibrary::faceKey(m_card->cardValue));
    m_card->changePicture(CardArtLibrary::demoKey(0));
    m_card->setCardBack(CardArtLibrary::backKey(kFirstBuiltInBack));

    RotateCard& spin = *m_rotate;
    spin.cardFaces = showcaseFaces();
    for (int i = 0; i < kDemoPictureCount; ++i)
        spin.pictures.push_back(CardArtLibrary::demoKey(i));
    for (int id : builtInBackIds())
        spin.backs.push_back(CardArtLibrary::backKey(id));
    spin.rotateSpeed = 45;
    m_card->setActive(false);
    spin.setEnabled(false);
}

void Showcase::showCards(bool shown)
{
    m_card->setActive(shown);
    // A hidden card does not turn: each turn would have the window draw a frame that shows
    // nothing new.
    m_rotate->setEnabled(shown && !m_covered);
}

void Showcase::setCovered(bool covered)
{
    if (covered == m_covered)
        return;
    m_covered = covered;
    m_rotate->setEnabled(shown() && !covered);
    emit coveredChanged();
}

} // namespace vellomar
