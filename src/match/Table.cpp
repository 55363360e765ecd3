#include "match/Table.h"

#include "match/Log.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardFaceArt.h"
#include "presentation/audio/GameSounds.h"
#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"
#include "presentation/cards/CardTemplate.h"
#include "presentation/cards/FlipScript.h"
#include "presentation/cards/OpenCard.h"
#include "session/Session.h"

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
    const int cardCount = m_session.game ? m_session.game->card_count : 0;
    m_stage.cardCount = cardCount;
    const TableShape shape = tableShape(cardCount);
    const auto place = cameraPlace(shape, portrait);
    m_cameraIsSet = place.has_value();
    if (place)
        m_stage.camera()->setPosition(*place);
    return m_cameraIsSet;
}

void Table::setPictures(const std::map<int, QImage>& pictures)
{
    m_pictureKeys.clear();
    for (const auto& [id, picture] : pictures) {
        const QString name = QStringLiteral("game-") + QString::number(id);
        m_art.registerPicture(name, picture);
        m_pictureKeys[id] = name; // a card names its picture; its view adds the layer's prefix
    }
}

QString Table::backKey()
{
    const int chosen = m_session.selectedCardBack;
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
    card.originalLocation = place;
    m_grid.widen(place, width, height);
    made.open->ppScript = m_screen;
    made.flip->table = m_screen;

    const auto picture = m_pictureKeys.find(cd.picture_id);
    if (usePics)
        card.changePicture(picture != m_pictureKeys.end() ? picture->second : QString());
    else
        card.hidePicture();
    m_cardList.emplace_back(&card);
    m_dealt.push_back({made.open, made.flip});
    return &card;
}

Task Table::layCardsDown(bool usePics)
{
    m_cardList.clear();
    m_dealt.clear();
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
    for (const QPointer<Card>& card : m_cardList)
        if (card) {
            card->setActive(false);
            card->destroy();
        }
    m_cardList.clear();
    m_dealt.clear();
}

} // namespace vellomar
