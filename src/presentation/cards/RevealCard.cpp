/*
 * Moves a card between its resting place and a close-up, one tap for each way. A tap only sets a
 * request flag; the next update consumes it and starts a tween, whose completion records the new
 * state. The stage's isUp flag goes with the card's own m_enlarged: a tap counts only when the two
 * agree, so a resting card does not answer while another is up. The depth given to init sets the
 * length of a move and, when negative, the target too, so it has to be there before the first tap.
 */
#include "presentation/cards/RevealCard.h"

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardStyles.h"
#include "presentation/cards/CardTable.h"
#include "session/Session.h"

#include <cmath>

namespace vellomar {

namespace {
constexpr float kDepthPerSecondPerSpeed = 37.5F; ///< the move covers |zVar| at 37.5 units/s per speed step
constexpr float kDepthPerSecondWithoutGame = 300;
constexpr Seconds kPhotoFadeDelay {1}, kPhotoFade {0.5};
} // namespace

RevealCard::RevealCard(Scene& scene, Session& session, Card& card)
    : Component(scene)
    , m_session(session)
    , m_card(card)
{
    card.addCompanion(*this);
}

void RevealCard::init(float zVar, Dialog* captionPanel, Dialog* buttonsPanel, Label* captionText, QString caption)
{
    m_zVar = zVar;
    m_captionPanel = captionPanel;
    m_buttonsPanel = buttonsPanel;
    m_captionText = captionText;
    m_caption = std::move(caption);
}

float RevealCard::moveTime() const
{
    // At normalised speed step 4 the rate is 37.5 * 4 = 150 units per second, so a depth of -45
    // takes 0.3 s.
    const float rate = m_session.game ? kDepthPerSecondPerSpeed * float(normalisedGameSpeed(m_session.game->game_speed))
                                      : kDepthPerSecondWithoutGame;
    return std::abs(m_zVar) / rate;
}

void RevealCard::onStart()
{
    m_card.stage().isUp = false;
    QPointer<Card> card = &m_card;
    // The fade runs from the alpha the card has now, so a photo already partly shown does not drop
    // back first.
    const float from = m_card.imageFadeAlpha();
    engine().tweens().start({.owner = &m_card,
        .duration = kPhotoFade,
        .delay = kPhotoFadeDelay,
        .curve = Ease::InOutSine,
        .update = [card, from](float k) {
            if (card)
                card->setImageFadeAlpha(from + (1 - from) * k);
        }});
    m_xVar = 0;
    m_yVar = 0;
    m_enlarge = false;
    m_enlarged = false;
    // moveBack returns the card to this spot, so the card must be laid out before the component
    // starts.
    m_originalLocation = m_card.transform().position();
}

void RevealCard::onMouseDown()
{
    if (m_transforming || !ppScript || !ppScript->canRevealCard())
        return;
    const bool up = m_card.stage().isUp;
    if ((!up && !m_enlarged) || (up && m_enlarged))
        m_enlarge = true;
}

void RevealCard::onUpdate()
{
    if (!m_enlarge)
        return;
    if (m_enlarged)
        moveBack();
    else
        moveUp();
}

void RevealCard::moveUp()
{
    m_transforming = true;
    m_enlarge = false;
    QVector3D target;
    if (m_zVar < 0) {
        // Scaling the camera position until its z equals m_zVar puts the target on the line from
        // the origin through the camera. A camera at (2, 4, -100) with m_zVar -50 gives the factor
        // 0.5 and the target (1, 2, -50). A camera z near zero would blow up the division, so the
        // card then goes straight along the z axis.
        const QVector3D c = m_card.stage().cameraPosition();
        target = std::abs(c.z()) > 1e-6F ? QVector3D(c.x() * m_zVar / c.z(), c.y() * m_zVar / c.z(), m_zVar)
                                         : QVector3D(0, 0, m_zVar);
    } else {
        target = (m_cameraLocation - m_originalLocation) * (2.0F / 3.0F) - m_card.transform().position();
    }
    moveTo(target, true);
    if (m_captionText)
        m_captionText->setText(m_caption);
    if (m_captionPanel)
        m_captionPanel->show();
    if (m_buttonsPanel)
        m_buttonsPanel->close();
}

void RevealCard::moveBack()
{
    if (m_captionPanel)
        m_captionPanel->close();
    if (m_buttonsPanel)
        m_buttonsPanel->show();
    m_transforming = true;
    m_enlarge = false;
    moveTo(m_originalLocation, false);
}

void RevealCard::moveTo(QVector3D target, bool up)
{
    const QVector3D from = m_card.transform().position();
    // The callbacks check these guarded pointers before use, so a card or component destroyed in
    // mid-move is not touched.
    QPointer<Card> card = &m_card;
    QPointer<RevealCard> self = this;
    engine().tweens().start({.owner = this,
        .duration = Seconds(moveTime()),
        .curve = Ease::InOutCubic,
        .update =
            [card, from, target](float k) {
                if (card)
                    card->transform().setPosition(from + (target - from) * k);
            },
        .complete =
            [self, up] {
                if (!self)
                    return;
                self->m_enlarge = false;
                self->m_enlarged = up;
                self->m_card.stage().isUp = up;
                // Taps on this card are refused until here, when m_enlarged and the stage's flag
                // agree again.
                self->m_transforming = false;
            }});
}

} // namespace vellomar
