#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

namespace vellomar {

/// The back key (Escape on a desktop) presses a dialog's closing or confirming button: while the
/// dialog shows, or always when `nonModal` is set.
class AndroidBackHit : public Component {
    Q_OBJECT

public:
    AndroidBackHit(Scene& scene, Dialog* modal, Button& clickButton, bool nonModal = false);

protected:
    void onUpdate() override;

private:
    Dialog* m_modal;
    Button& m_clickButton;
    bool m_nonModal;
};

} // namespace vellomar
