#pragma once

#include "presentation/art/CardArtLibrary.h"
#include "presentation/art/CardBackArt.h"
#include "session/Session.h"

#include <QImage>

#include <utility>
#include <vector>

namespace vellomar::sim {

/// The built-in card backs as the main screen paints them for the new game's pickers: the same
/// in every application, so painted once for all of them.
class PaintedBacks {
public:
    /// Puts the backs in the session, where the main screen finds them painted.
    void into(Session& session)
    {
        if (m_backs.empty())
            for (const int id : builtInBackIds())
                m_backs.emplace_back(id, paintCardBack(id, CardArtLibrary::kCardSize / 3));
        for (const auto& [id, back] : m_backs)
            session.cardStyles.insertOrAssign(id, back);
    }

private:
    std::vector<std::pair<int, QImage>> m_backs;
};

} // namespace vellomar::sim
