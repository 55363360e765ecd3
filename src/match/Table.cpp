/*
 * Lays out the cards of a match, keeps each one with its controllers, and finds them again by
 * cell, pointer or touch. Each card, dealt or restored, is made by createAndAddCard(), which
 * records it in cardList() and in m_dealt. The two can differ: cardList() may be the screen's own
 * list, shared with the turn logic, while m_dealt also holds the companions. After the deal,
 * restoreCard() and removeCardAt() bring single cells in line with a grid record. setPictures()
 * has to run before the deal, since a card looks up its picture's name as it is made.
 */
#include "match/Table.h"

#include "match/Log.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardFaceArt.h"
#include "presentation/audio/GameSounds.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardTable.h"
#include "presentation/cards/CardTemplate.h"
#include "presentation/cards/CloseCard.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"
#include "presentation/cards/RevealCard.h"
#include "session/Session.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vellomar {

namespace {
/// Shown when neither a chosen style nor the game's back is at hand.
constexpr int kFallbackBack = -18;
constexpr int kServersBack = 0;
} // namespace

Table::Table(Scene& scene, Session& session, CardStage& stage, CardArtLibrary& art, CardTable* screen,
    std::function<void(const QImage&)> saveAdImage)
    : Component(scene)
    , m_session(session)
    , m_stage(stage)
    , m_art(art)
    , m_screen(screen)
    , m_saveAdImage(std::move(saveAdImage))
{
}

bool Table::setupCamera(bool portrait)
{
    // Without a game the count is 0, which has no camera place, so the call returns false and can
    // be repeated once the game is there.
    const int cardCount = m_session.game ? m_session.game->card_count : 0;
    m_stage.cardCount = cardCount;
    const TableShape shape = tableShape(cardCount);
    const auto place = cameraPlace(shape, portrait);
    m_cameraIsSet = place.has_value();
    if (!place)
        return false;
    m_stage.camera()->setPosition(*place);
    // Sideways the camera stands right of the table: the floor goes along, to lie under it.
    if (!portrait)
        m_stage.floor()->setPosition(landscapeFloorPlace(shape));
    return true;
}

void Table::onDestroy()
{
    releasePictures();
}

void Table::releasePictures()
{
    // The library is shared, so only the names this table registered are removed from it.
    for (const auto& [id, name] : m_pictureKeys)
        m_art.removePicture(name);
    m_pictureKeys.clear();
}

void Table::setPictures(const std::map<int, QImage>& pictures)
{
    // The old set goes first: picture 7 is named game-7 in both sets, and releasing afterwards
    // would remove the new picture.
    releasePictures();
    for (const auto& [id, picture] : pictures) {
        const QString name = QStringLiteral("game-") + QString::number(id);
        m_art.registerPicture(name, picture);
        m_pictureKeys[id] = name; // a card names its picture; its view adds the layer's prefix
    }
}

QString Table::backKey()
{
    const int chosen = m_session.selectedCardBack;
    // A creator's non-zero choice decides the key whether or not its image is found in cardStyles;
    // only a found image is registered here.
    if (m_session.isCreator && chosen != 0) {
        if (const QImage* style = m_session.cardStyles.find(chosen))
            m_art.registerBack(chosen, *style);
        return CardArtLibrary::backKey(chosen);
    }
    if (m_session.cardBack.isNull())
        return CardArtLibrary::backKey(kFallbackBack);
    // The back the server chose for this game stands as back 0, the "server chooses" style.
    m_art.registerBack(kServersBack, m_session.cardBack);
    return CardArtLibrary::backKey(kServersBack);
}

Card* Table::createAndAddCard(const CardData& cd, bool usePics, bool flyIn)
{
    const QString code = cardValueCode(cd.suit, cd.value);
    // The face is checked before anything is made, so a bad code leaves no half-built card in the
    // scene or the lists.
    if (!CardFace::fromCode(code).valid())
        return nullptr;
    const QVector3D place = gridPlace(m_shape, cd.col, cd.row);

    const CardObject made = makeCard(scene(), m_session, m_stage);
    Card& card = *made.card;
    card.transform().setPosition(flyIn ? kSpawnPoint : place);
    card.transform().setScale(m_shape.scale);
    card.setImageFadeAlpha(0);
    made.flip->webGLAdjustment();

    card.cardData = cd;
    card.cardFront = CardFront {.cardFace = CardArtLibrary::faceKey(code), .cardValue = code};
    card.setCardFace(card.cardFront.cardFace);
    card.cardValue = code;
    card.cardLabel = cardNumber(cd.col, cd.row, m_shape.cols);
    card.setLabel(m_session.game && m_session.game->number_card_backs ? card.cardLabel : QString());
    // layCardsDown() renews the key for each deal and cards restored later reuse it; this covers a
    // card made before any deal.
    if (m_backKey.isEmpty())
        m_backKey = backKey();
    card.setCardBack(m_backKey);
    card.col = cd.col;
    card.row = cd.row;

    const float width = m_shape.scale.x() * Card::kWidth;
    const float height = m_shape.scale.y() * Card::kHeight;
    if (m_width == 0) {
        m_width = width;
        m_height = height;
    }
    // This is the grid place even while the card waits at the spawn point. restoreCard() compares
    // the position with it to tell whether the card lies at rest.
    card.originalLocation = place;
    m_grid.widen(place, width, height);
    made.open->ppScript = m_screen;
    made.flip->table = m_screen;

    const auto picture = m_pictureKeys.find(cd.picture_id);
    if (usePics)
        card.changePicture(picture != m_pictureKeys.end() ? picture->second : QString());
    else
        card.hidePicture();
    // The turn logic reads the first list, the companion lookups the second. The reveal controller
    // stays null until setReveal().
    cardList().emplace_back(&card);
    m_dealt.push_back({&card, made.open, made.flip, made.close, nullptr});
    return &card;
}

Task Table::layCardsDown(bool usePics)
{
    clearCards();
    m_usePics = usePics;
    // The back and the shape must be ready before the loop, because createAndAddCard() takes each
    // card's back, scale and place from them.
    m_backKey = backKey();
    m_shape = tableShape(m_session.game ? m_session.game->card_count : 0);
    // The game's own back is kept for the options screen, unless the creator chose a style or
    // no back came at all.
    const bool chosenStyle = m_session.isCreator && m_session.selectedCardBack != 0;
    if (!chosenStyle && !m_session.cardBack.isNull() && m_saveAdImage)
        m_saveAdImage(m_session.cardBack);

    // A game under way keeps its found pairs off the table: only the unfound cards are laid.
    if (m_session.grid)
        for (const CardData& cd : m_session.grid->grid)
            if (!cd.match_found)
                createAndAddCard(cd, usePics, true);
    // With 20 cards to lay, onDealt runs about 0.2 + 20 * 0.1 + 3 = 5.2 seconds after this point.
    co_await wait(kBeforeFlyIn);

    // The last card flies first, one every tenth of a second, each with its deal sound.
    for (auto it = m_dealt.rbegin(); it != m_dealt.rend(); ++it) {
        if (it->open)
            it->open->startFlyIn();
        co_await wait(kBetweenCards);
        if (m_sounds)
            m_sounds->playSoundDealCard();
    }
    co_await wait(kSettle);
    // The depth depends on the grid's bounds, which are complete only when all the cards are made.
    // It is set before onDealt, so that no card is turned by a tap without it.
    setShowLocation();
    qCInfo(lcMatch) << "Ready to Play a!!!";
    if (onDealt)
        onDealt();
}

void Table::setShowLocation()
{
    const float depth = closeUpDepth(m_stage.cameraPosition().z(), m_grid, m_width, m_height);
    for (const Dealt& dealt : m_dealt)
        if (dealt.flip)
            dealt.flip->zVar = depth;
}

void Table::clearCards()
{
    for (const Dealt& dealt : m_dealt)
        if (dealt.card) {
            dealt.card->setActive(false);
            dealt.card->destroy();
        }
    cardList().clear();
    m_dealt.clear();
}

std::vector<QPointer<Card>>& Table::cardList()
{
    // With a screen, the table and the turn logic work on the same list, so clearCards() and
    // destroyCard() change what both see.
    return m_screen ? m_screen->turnState().cardList : m_ownCardList;
}

const std::vector<QPointer<Card>>& Table::cardList() const
{
    return m_screen ? m_screen->turnState().cardList : m_ownCardList;
}

// The result points into m_dealt and holds only until a card is added or removed. The lookups
// below read one companion from it at once and do not keep it.
const Table::Dealt* Table::dealtOf(const Card* card) const
{
    if (!card)
        return nullptr;
    const auto found = std::ranges::find_if(m_dealt, [card](const Dealt& d) { return d.card == card; });
    return found != m_dealt.end() ? &*found : nullptr;
}

OpenCard* Table::openCardOf(const Card* card) const
{
    const Dealt* d = dealtOf(card);
    return d ? d->open.data() : nullptr;
}

CloseCard* Table::closerOf(const Card* card) const
{
    const Dealt* d = dealtOf(card);
    return d ? d->close.data() : nullptr;
}

FlipScript* Table::flipOf(const Card* card) const
{
    const Dealt* d = dealtOf(card);
    return d ? d->flip.data() : nullptr;
}

RevealCard* Table::revealOf(const Card* card) const
{
    const Dealt* d = dealtOf(card);
    return d ? d->reveal.data() : nullptr;
}

void Table::setReveal(Card* card, RevealCard* reveal)
{
    // Once a reveal controller is set, TurnLoop hands taps on this card to it instead of to the
    // card's OpenCard.
    for (Dealt& d : m_dealt)
        if (d.card == card)
            d.reveal = reveal;
}

Card* Table::findCard(int col, int row) const
{
    // A card that has left cardList() is not found here, even while m_dealt still holds it;
    // removeCardAt() and restoreCard() search m_dealt and do reach it.
    for (const QPointer<Card>& card : cardList())
        if (card && card->isActive() && card->col == col && card->row == row)
            return card;
    return nullptr;
}

Card* Table::cardAt(QPointF point, QSizeF size) const
{
    // A view without an area would divide by zero below.
    if (size.width() <= 0 || size.height() <= 0)
        return nullptr;
    // The camera looks along +z; the ray leaves it through the touched pixel.
    const float halfHeight = std::tan(qDegreesToRadians(CardStage::kFieldOfView) / 2);
    const auto aspect = static_cast<float>(size.width() / size.height());
    // Pixels become -1 to 1 on both axes, with y turned round because pixels count downwards. In
    // an 800 by 600 view the point (400, 300) gives (0, 0), straight ahead, and (800, 0) gives (1,
    // 1), the top right corner.
    const auto ndcX = static_cast<float>(2 * point.x() / size.width() - 1);
    const auto ndcY = static_cast<float>(1 - 2 * point.y() / size.height());
    const QVector3D direction = QVector3D(ndcX * halfHeight * aspect, ndcY * halfHeight, 1).normalized();
    const QVector3D origin = m_stage.cameraPosition();
    Card* best = nullptr;
    float nearest = 0;
    for (const Dealt& d : m_dealt) {
        if (!d.card || !d.card->isActive())
            continue;
        const float distance = d.card->rayHit(origin, direction);
        // A negative distance counts as a miss. Of two cards at the same distance the one made
        // first is kept.
        if (distance >= 0 && (!best || distance < nearest)) {
            best = d.card;
            nearest = distance;
        }
    }
    return best;
}

void Table::destroyCard(Card* card)
{
    // Both lists drop the card before it is destroyed, along with entries whose card is already
    // gone.
    std::erase_if(cardList(), [card](const QPointer<Card>& c) { return !c || c == card; });
    std::erase_if(m_dealt, [card](const Dealt& d) { return !d.card || d.card == card; });
    card->setActive(false);
    card->destroy();
}

void Table::removeCardAt(int col, int row)
{
    for (const Dealt& d : m_dealt)
        if (d.card && d.card->col == col && d.card->row == row) {
            // destroyCard() erases from m_dealt, which invalidates this loop's iterators, so the
            // return must follow at once.
            destroyCard(d.card);
            return;
        }
}

void Table::restoreCard(const CardData& cd)
{
    Card* existing = nullptr;
    for (const Dealt& d : m_dealt)
        if (d.card && d.card->col == cd.col && d.card->row == cd.row)
            existing = d.card;
    if (existing) {
        const Dealt* d = dealtOf(existing);
        // A card turning back ends face down in its place by itself.
        const bool turningBack = d->close && d->close->needToClose();
        // A card is kept only if nothing moves it and no removal is due. One that is turning back
        // may skip the checks on place, angle and fade, but not those on a click, a rotation or a
        // fly-in.
        const bool atRest = existing->isActive() && !existing->clicked && d->flip && !d->flip->getRotate()
            && !d->flip->getFlyIn() && d->close && !d->close->readyToRemove()
            && (turningBack
                || (!existing->flipped && existing->transform().position() == existing->originalLocation
                    && existing->transform().eulerAngles().isNull() && existing->imageFadeAlpha() == 0));
        // Lying still is not enough: a card missing from the list could not be found by
        // findCard(), so it is replaced and thereby listed again.
        const bool listed
            = std::ranges::any_of(cardList(), [existing](const QPointer<Card>& c) { return c == existing; });
        if (atRest && listed)
            return;
        // This invalidates any pointer from dealtOf(), so the flip is looked up afresh below.
        destroyCard(existing);
    }
    Card* fresh = createAndAddCard(cd, m_usePics, false);
    if (!fresh)
        return;
    // The deal gave its cards their depth in setShowLocation(); a card made later needs it here.
    if (FlipScript* flip = flipOf(fresh))
        flip->zVar = closeUpDepthNow();
    // The replaced card may have been the one in motion. Left set, the flag would make TurnLoop
    // put off its next reconciliation.
    if (m_screen)
        m_screen->turnState().isCardClicked = false;
}

} // namespace vellomar

namespace vellomar {

float Table::closeUpDepthNow() const
{
    // Computed afresh on each call, so a camera moved since the deal is taken into account.
    return closeUpDepth(m_stage.cameraPosition().z(), m_grid, m_width, m_height);
}

QString Table::pictureKey(int pictureId) const
{
    const auto found = m_pictureKeys.find(pictureId);
    return found != m_pictureKeys.end() ? found->second : QString();
}

} // namespace vellomar
