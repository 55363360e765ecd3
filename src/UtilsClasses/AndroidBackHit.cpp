/*
 * Polls the back key on each update and answers a press by clicking the given button, so the key
 * runs the button's own handler.
 */
#include "UtilsClasses/AndroidBackHit.h"

#include "UtilsClasses/Log.h"
#include "engine/Engine.h"

namespace vellomar {

AndroidBackHit::AndroidBackHit(Scene& scene, Dialog* modal, Button& clickButton, bool nonModal)
    : Component(scene)
    , m_modal(modal)
    , m_clickButton(clickButton)
    , m_nonModal(nonModal)
{
}

void AndroidBackHit::onUpdate()
{
    if (!engine().input().backKeyDown())
        return;
    if (m_nonModal) {
        qCInfo(lcUtils) << "Back button click for non modal";
        m_clickButton.click();
    } else if (m_modal && m_modal->isVisible()) {
        // With no dialog, or a hidden one, the press is ignored.
        qCInfo(lcUtils) << "Back clicked for android modal";
        m_clickButton.click();
    }
}

} // namespace vellomar
