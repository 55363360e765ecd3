#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

namespace vellomar {

/// The first screen, shown while the game gets ready.
class LoadingScreen : public Component {
    Q_OBJECT
    WIDGET(Label, status)

public:
    explicit LoadingScreen(Scene& scene)
        : Component(scene)
    {
        m_status.setText(tr("Getting the cards ready…"));
    }
};

} // namespace vellomar
