#include "creation/CardBackGrid.h"

#include "creation/Log.h"
#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "session/Session.h"

#include <algorithm>

namespace vellomar {

CardBackGrid::CardBackGrid(Scene& scene, Session& session, CardArtLibrary& art)
    : Component(scene)
    , m_session(session)
    , m_art(art)
{
}

CardBackGrid::~CardBackGrid()
{
    // The toggles leave the group before it goes.
    for (auto& tile : m_owned)
        tile->toggle()->setGroup(nullptr);
}

void CardBackGrid::setGridWidth(double width)
{
    if (width == m_gridWidth)
        return;
    m_gridWidth = width;
    emit cellSizeChanged();
}

void CardBackGrid::onUpdate()
{
    if (m_built)
        return;
    // Only the backs loaded by the first frame: the grid is not built again later.
    m_built = true;
    build();
}

void CardBackGrid::build()
{
    for (const auto& [id, sprite] : m_session.cardStyleSprites)
        addTile(id);
    if (!m_backList.empty())
        emit tilesChanged();
}

void CardBackGrid::addTile(int styleId)
{
    const QImage* sprite = m_session.cardStyleSprites.find(styleId);
    if (!sprite || sprite->isNull())
        return;
    if (std::any_of(m_backList.begin(), m_backList.end(), [&](const auto& entry) { return entry.first == styleId; }))
        return;
    if (!isBuiltInBack(styleId))
        m_art.registerBack(styleId, *sprite);
    auto tile = std::make_unique<CardBackTile>(styleId, false);
    tile->toggle()->setGroup(&m_group);
    if (m_session.game && m_session.game->card_style == styleId)
        tile->toggle()->setIsOn(true);
    m_shown.prepend(tile.get());
    m_backList.emplace_back(styleId, tile.get());
    m_owned.push_back(std::move(tile));
}

} // namespace vellomar
