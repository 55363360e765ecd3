/*
 * Builds one triangle mesh holding a soft black shadow for the cards of a stage, and keeps it in
 * step with them. Setting a stage connects its cardsChanged to watchCards, which connects the
 * cards' own signals to scheduleRebuild. That queues one call of rebuild, guarded by m_rebuildDue,
 * however many signals arrive before it runs. rebuild asks shadowOf for a shadow's place and
 * darkness, lays two outlines around it and hands the bytes to the renderer when they differ from
 * the last ones.
 */
#include "presentation/effects/CardShadows.h"

#include "presentation/cards/Card.h"
#include "presentation/cards/CardStage.h"

#include <QVector2D>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vellomar {

namespace {

/// The shadow's shape and place, in table units: the card's shape, blurred outwards.
struct ShadowLook {
    static constexpr float width = 3.5F, height = 5.0F; ///< the card's
    static constexpr float radius = 0.31F; ///< of the darkest part's corners
    static constexpr float blur = 0.74F; ///< how far out it fades
    static constexpr float darkest = 0.65F;
    static constexpr float offsetX = 0.18F, offsetY = -0.26F; ///< away from the light
    static constexpr float liftShift = 0.05F; ///< further away per unit that the card rises
    static constexpr float liftFade = 0.03F; ///< and fainter
    static constexpr float onTable = -0.08F; ///< its depth in the renderer's space
    static constexpr int cornerSteps = 4;
};

// Seven floats, 28 bytes, without padding. The constructor declares this layout to the renderer,
// position at byte 0 and colour at byte 12, so a field added or moved here must be changed there
// too.
struct Vertex {
    float x, y, z;
    float r, g, b, a;
};

/// The outline of a rounded rectangle, corner by corner, `ShadowLook::cornerSteps + 1` points
/// a corner, counter-clockwise from the right edge.
std::vector<QVector2D> roundedOutline(QVector2D half, float radius)
{
    std::vector<QVector2D> points;
    const std::array<QVector2D, 4> corners {
        {{half.x() - radius, half.y() - radius}, {-half.x() + radius, half.y() - radius},
            {-half.x() + radius, -half.y() + radius}, {half.x() - radius, -half.y() + radius}}};
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= ShadowLook::cornerSteps; ++step) {
            // Corner 1 at step 2 gives (1 + 0.5) * 90 = 135 degrees, the middle of the upper left
            // arc. Corner 0 ends and corner 1 starts at 90 degrees, but round different centres,
            // so the line between those two points is the straight top edge.
            const float angle = (float(corner) + float(step) / ShadowLook::cornerSteps) * std::numbers::pi_v<float> / 2;
            points.push_back(corners[std::size_t(corner)] + QVector2D(std::cos(angle), std::sin(angle)) * radius);
        }
    return points;
}

} // namespace

CardShadows::CardShadows(QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
{
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    setStride(int(sizeof(Vertex)));
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(
        QQuick3DGeometry::Attribute::ColorSemantic, 3 * int(sizeof(float)), QQuick3DGeometry::Attribute::F32Type);
}

void CardShadows::setStage(CardStage* stage)
{
    if (m_stage == stage)
        return;
    // The old stage is disconnected while m_stage still points to it; otherwise its changes would
    // go on reaching watchCards.
    if (m_stage)
        disconnect(m_stage, nullptr, this, nullptr);
    m_stage = stage;
    if (m_stage)
        connect(m_stage, &CardStage::cardsChanged, this, &CardShadows::watchCards);
    emit stageChanged();
    // Needed without a stage too: it drops the old cards' connections and queues the rebuild that
    // empties the mesh.
    watchCards();
}

QObject* CardShadows::stageObject() const
{
    return m_stage.data();
}

void CardShadows::watchCards()
{
    // Connections are dropped by handle and made anew, so a card that stays on the stage is not
    // connected twice.
    for (const QMetaObject::Connection& watch : m_watches)
        disconnect(watch);
    m_watches.clear();
    if (m_stage)
        for (Card* card : m_stage->cards()) {
            m_watches.push_back(connect(card, &Card::looksChanged, this, &CardShadows::scheduleRebuild));
            m_watches.push_back(connect(&card->transform(), &Transform::changed, this, &CardShadows::scheduleRebuild));
            m_watches.push_back(
                connect(card->cardDisperse(), &CardDisperse::changed, this, &CardShadows::scheduleRebuild));
        }
    scheduleRebuild();
}

void CardShadows::scheduleRebuild()
{
    // A frame moves many cards: the mesh is made once, after them all.
    if (m_rebuildDue)
        return;
    m_rebuildDue = true;
    QMetaObject::invokeMethod(this, &CardShadows::rebuild, Qt::QueuedConnection);
}

CardShadows::Shadow CardShadows::shadowOf(const Card& card)
{
    Shadow shadow;
    if (!card.isActive() || !card.castsShadow || !card.meshVisible() || card.cardDisperse()->enabled())
        return shadow;
    const float faceAlpha
        = card.cardFaceImageVisible() ? 1 : (card.cardFaceImageFadeVisible() ? card.faceFadeAlpha() : 0);
    // Burning is asked before flipping. Its share is 0 up to a burn progress of 0.5, then climbs:
    // 0.75 gives 0.5. A flipped card's shadow follows its face image; otherwise the shadow counts
    // in full.
    const float presence = card.burningFaceVisible() ? std::max(0.0F, card.burnProgress() * 2 - 1)
        : card.isFlipped()                           ? faceAlpha
                                                     : 1.0F;
    // A card rises towards negative z here. A lift of 2 puts the shadow 0.18 + 0.10 = 0.28 to the
    // side and 0.26 + 0.10 = 0.36 down.
    const float lift = std::max(0.0F, -card.transform().position().z());
    const QVector3D at = card.transform().rendererPosition();
    shadow.centre = QVector3D(at.x() + ShadowLook::offsetX + lift * ShadowLook::liftShift,
        at.y() + ShadowLook::offsetY - lift * ShadowLook::liftShift, ShadowLook::onTable);
    shadow.scale = QVector2D(card.transform().scale().x(), card.transform().scale().y());
    // The fade is 1 at a lift of 0, so the darkness starts at 0.65; a lift of 5 gives 0.70 / 0.85
    // * 0.65, about 0.54.
    shadow.darkness = presence * std::max(0.0F, 0.85F - lift * ShadowLook::liftFade) / 0.85F * ShadowLook::darkest;
    return shadow;
}

void CardShadows::rebuild()
{
    m_rebuildDue = false;
    std::vector<Vertex> vertices;
    QVector3D low(1e9F, 1e9F, 1e9F), high(-1e9F, -1e9F, -1e9F);
    int count = 0;
    const std::vector<QVector2D> inner
        = roundedOutline({ShadowLook::width / 2, ShadowLook::height / 2}, ShadowLook::radius);
    // Half sizes and radius grow by the same blur, so the arcs of both outlines share their
    // centres and point i of one lies straight out from point i of the other. This keeps the band
    // 0.74 wide all round, before the card's scale.
    const std::vector<QVector2D> outer
        = roundedOutline({ShadowLook::width / 2 + ShadowLook::blur, ShadowLook::height / 2 + ShadowLook::blur},
            ShadowLook::radius + ShadowLook::blur);
    const std::size_t n = inner.size();
    if (m_stage)
        for (const Card* card : m_stage->cards()) {
            const Shadow s = shadowOf(*card);
            if (s.darkness <= 0.01F)
                continue;
            ++count;
            auto place = [&s](QVector2D p, float alpha) {
                return Vertex {s.centre.x() + p.x() * s.scale.x(), s.centre.y() + p.y() * s.scale.y(), s.centre.z(), 0,
                    0, 0, alpha};
            };
            const Vertex middle = place({0, 0}, s.darkness);
            // The 20 outline points give 20 wedges of three triangles, 180 vertices a card; the
            // remainder joins the last point to the first.
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t j = (i + 1) % n;
                const Vertex in0 = place(inner[i], s.darkness);
                const Vertex in1 = place(inner[j], s.darkness);
                const Vertex out0 = place(outer[i], 0);
                const Vertex out1 = place(outer[j], 0);
                // The dark middle, then the band that fades out around it.
                for (const Vertex& v : {middle, in0, in1, in0, out0, out1, in0, out1, in1})
                    vertices.push_back(v);
            }
            const QVector3D reach((ShadowLook::width / 2 + ShadowLook::blur) * s.scale.x(),
                (ShadowLook::height / 2 + ShadowLook::blur) * s.scale.y(), 0);
            low = QVector3D(std::min(low.x(), s.centre.x() - reach.x()), std::min(low.y(), s.centre.y() - reach.y()),
                std::min(low.z(), s.centre.z()));
            high = QVector3D(std::max(high.x(), s.centre.x() + reach.x()), std::max(high.y(), s.centre.y() + reach.y()),
                std::max(high.z(), s.centre.z()));
        }
    m_shadowCount = count;
    // Cards report changes that move nothing (a step that sets the same place): a table at
    // rest draws no frames.
    QByteArray data(reinterpret_cast<const char*>(vertices.data()), qsizetype(vertices.size() * sizeof(Vertex)));
    if (data == m_vertices)
        return;
    m_vertices = data;
    ++m_revision;
    setVertexData(data);
    // Without shadows low and high are still inside out, so the bounds become zero instead.
    if (count > 0)
        setBounds(low, high);
    else
        setBounds({}, {});
    update();
}

} // namespace vellomar
