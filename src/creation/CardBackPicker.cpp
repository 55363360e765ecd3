/*
 * Fills the card-back grid from the session's sprite table and keeps the player's choice in one
 * toggle group. onUpdate polls until the table has entries, then build runs once, gives the loaded
 * backs their tiles and, for a user with an e-mail and a password, adds the "none" tile and sets
 * loadCustom. That flag drives a loop: onUpdate starts addCustomBacks, which clears it, tries the
 * linked styles, waits and sets it again. The choice is not stored apart: chosenStyle reads it
 * from the toggles and choose changes it there.
 */
#include "creation/CardBackPicker.h"

#include "creation/Log.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "session/Session.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

Q_LOGGING_CATEGORY(lcCreation, "vellomar.creation", QtInfoMsg)

namespace vellomar {

namespace {

/// Card style 0 before the server has assigned a back: a back with a question mark on it.
QImage paintServerChoice(QSize size)
{
    QImage back = paintCardBack(kFirstBuiltInBack, size);
    QPainter painter(&back);
    painter.setRenderHint(QPainter::Antialiasing);
    // The disc is half as wide as the card and centred: a 200 by 300 back gives x 50, y 100 and a
    // diameter of 100.
    const QRectF disc(
        size.width() * 0.25, size.height() / 2.0 - size.width() * 0.25, size.width() * 0.5, size.width() * 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(disc);
    // The mark is drawn as strokes, so it needs no font.
    const double u = disc.width() / 10;
    // The mark is laid out from this centre in tenths of the disc's diameter, so it scales with
    // the card.
    const QPointF c = disc.center();
    QPen pen(QColor(0x27, 0x32, 0x4d), 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath mark;
    mark.arcMoveTo(QRectF(c.x() - 2.2 * u, c.y() - 4.2 * u, 4.4 * u, 4.4 * u), 160);
    // The arc starts at 160 degrees and sweeps 250 clockwise to -90, the lowest point of its
    // circle, which lies 0.2 u below the centre; the stem goes straight down from there.
    mark.arcTo(QRectF(c.x() - 2.2 * u, c.y() - 4.2 * u, 4.4 * u, 4.4 * u), 160, -250);
    mark.quadTo(c.x(), c.y() + 0.2 * u, c.x(), c.y() + 1.2 * u);
    painter.drawPath(mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x27, 0x32, 0x4d));
    // The dot reaches from 2.2 u to 4.2 u below the centre. The stem with its round cap ends at
    // 2.0 u, so a small gap stays between them.
    painter.drawEllipse(QPointF(c.x(), c.y() + 3.2 * u), 1.0 * u, 1.0 * u);
    return back;
}

/// Registers the session's picture of back `styleId` with the card art; false when there is none.
bool registerSessionBack(const Session& session, CardArtLibrary& art, int styleId)
{
    const QImage* sprite = session.cardStyleSprites.find(styleId);
    if (!sprite || sprite->isNull())
        return false;
    art.registerBack(styleId, *sprite); // a built-in back stays the art's own painting
    return true;
}

} // namespace

CardBackTile::CardBackTile(int styleId, bool none)
    : m_styleId(styleId)
    , m_none(none)
{
    m_cardBack.setVisible(!none);
    m_textHeader.setVisible(none);
    m_textHeader.setText(none ? tr("Server's choice") : QString());
    if (!none)
        m_cardBack.setSource(CardBackPicker::backSource(styleId));
}

CardBackTiles::~CardBackTiles()
{
    // The toggles leave the group before it goes.
    for (auto& tile : m_owned)
        tile->toggle()->setGroup(nullptr);
}

bool CardBackTiles::addBack(int styleId, const Session& session, CardArtLibrary& art)
{
    const QImage* sprite = session.cardStyleSprites.find(styleId);
    // A linked back whose picture has not arrived is a normal case, so it is refused without a log
    // line; addCustomBacks asks again later.
    if (!sprite)
        return false;
    if (sprite->isNull()) {
        qCDebug(lcCreation) << "Sprite is null";
        return false;
    }
    // This check lets addCustomBacks offer the same links again and again without a second tile
    // for a back.
    if (std::any_of(m_backList.begin(), m_backList.end(), [&](const auto& entry) { return entry.first == styleId; })) {
        qCDebug(lcCreation) << "Backlist contains " << styleId;
        return false;
    }
    // The picture is registered before the tile is made, because the tile's constructor already
    // points its image at that back.
    registerSessionBack(session, art, styleId);
    CardBackTile& tile = placeFirst(std::make_unique<CardBackTile>(styleId, false));
    if (session.game && session.game->card_style == styleId)
        tile.toggle()->setIsOn(true);
    m_backList.emplace_back(styleId, &tile);
    return true;
}

CardBackTile& CardBackTiles::placeFirst(std::unique_ptr<CardBackTile> tile)
{
    // The reference is taken before the pointer moves. The tile itself stays where it is on the
    // heap, so the plain pointers in m_shown and m_backList hold when m_owned grows.
    CardBackTile& placed = *tile;
    placed.toggle()->setGroup(&m_group);
    m_owned.push_back(std::move(tile));
    // Backs added as 1, 2, 3 are shown as 3, 2, 1, while backList keeps 1, 2, 3.
    m_shown.prepend(&placed);
    return placed;
}

CardBackPicker::CardBackPicker(Scene& scene, Session& session, CardArtLibrary& art)
    : Component(scene)
    , m_session(session)
    , m_art(art)
{
    m_cardBackPanel.setTag(QStringLiteral("PopupPanel")); // the theme restyles it by its tag
}

QString CardBackPicker::backSource(int styleId)
{
    return QStringLiteral("image://cards/") + CardArtLibrary::backKey(styleId);
}

bool CardBackPicker::stylesLoaded() const
{
    return !m_session.cardStyleSprites.empty();
}

bool CardBackPicker::registerBack(int styleId)
{
    return registerSessionBack(m_session, m_art, styleId);
}

void CardBackPicker::onUpdate()
{
    if (!hasShownCardBacks && stylesLoaded())
        build();
    if (loadCustom)
        run(addCustomBacks());
}

void CardBackPicker::build()
{
    hasShownCardBacks = true;
    std::size_t taken = 0;
    for (const auto& [id, sprite] : m_session.cardStyleSprites) {
        // This counts table entries, not tiles: 33 are tried, the next one ends the loop, and an
        // entry with a null picture uses up a place too.
        if (taken++ == kMaxBacks)
            break;
        m_tiles.addBack(id, m_session, m_art);
    }
    const auto& user = m_session.user;
    if (user && !user->email.empty() && !user->password.empty()) {
        // Placed after the table's backs, so it stands in front of them. It is not in backList,
        // hence the separate pointer and the separate check of the game's style.
        m_none = &m_tiles.placeFirst(std::make_unique<CardBackTile>(0, true));
        if (m_session.game && m_session.game->card_style == 0)
            m_none->toggle()->setIsOn(true);
        loadCustom = true;
    }
    emit tilesChanged();
}

Task CardBackPicker::addCustomBacks()
{
    // Cleared before the wait, or onUpdate would start another run on each update meanwhile.
    loadCustom = false;
    if (m_session.styleLinkList) {
        bool added = false;
        // addBack stands left of the "or" so that it runs for each link; the other way round, the
        // first success would skip the rest.
        for (const StyleLink& link : m_session.styleLinkList->styleLinks)
            added = m_tiles.addBack(link.id, m_session, m_art) || added;
        if (added)
            emit tilesChanged();
    }
    co_await wait(kCustomBackPeriod);
    loadCustom = true;
}

QString CardBackPicker::serverBackSource(const std::optional<QImage>& lastServerBack)
{
    const QString key = lastServerBack ? QStringLiteral("adback:server") : QStringLiteral("adback:default");
    m_art.registerPicture(key, lastServerBack ? *lastServerBack : paintServerChoice(CardArtLibrary::kCardSize));
    return QStringLiteral("image://cards/") + key;
}

int CardBackPicker::chosenStyle() const
{
    // The "none" tile is not looked at: with it on, or with no toggle on, the loop finds nothing
    // and the answer is 0.
    for (const auto& [id, tile] : m_tiles.backList())
        if (tile->toggle()->isOn())
            return id;
    return 0;
}

void CardBackPicker::choose(int styleId)
{
    // An id without a tile, 0 included, leaves the choice as it was.
    for (const auto& [id, tile] : m_tiles.backList())
        if (id == styleId)
            tile->toggle()->setIsOn(true);
}

} // namespace vellomar
