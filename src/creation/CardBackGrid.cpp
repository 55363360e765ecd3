#include "creation/CardBackGrid.h"

#include "session/Session.h"

namespace vellomar {

CardBackGrid::CardBackGrid(Scene& scene, Session& session, CardArtLibrary& art)
    : Component(scene)
    , m_session(session)
    , m_art(art)
{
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
        m_tiles.addBack(id, m_session, m_art);
    if (!m_tiles.backList().empty())
        emit tilesChanged();
}

} // namespace vellomar
