/*
 * Builds a message popup together with its back-key component, and dismisses it by the button or
 * after a delay.
 */
#include "UtilsClasses/PopupBox.h"

#include "UtilsClasses/AndroidBackHit.h"
#include "UtilsClasses/Log.h"
#include "engine/Scene.h"

namespace vellomar {

PopupBox::PopupBox(Scene& scene)
    : Component(scene)
{
    m_ok.setText(tr("OK"));
    m_ok.onClick([this] { okClick(); });
}

PopupBox& PopupBox::show(Scene& scene, const QString& text, Callback runWhenDone)
{
    qCInfo(lcUtils).noquote() << "Show popup:" << text;
    PopupBox& popup = scene.add<PopupBox>();
    popup.m_text.setText(text);
    popup.m_runWhenDone = std::move(runWhenDone);
    popup.m_backKey = &scene.add<AndroidBackHit>(&popup.m_dialog, popup.m_ok);
    popup.m_dialog.show();
    return popup;
}

void PopupBox::okClick()
{
    m_dialog.close();
    destroy();
    // The QPointer reads null if that component has already been deleted.
    if (m_backKey)
        m_backKey->destroy(); // it holds the popup's widgets
    // Emptying the member before the call makes the callback run at most once, even if both ways
    // of closing are used.
    if (auto callback = std::exchange(m_runWhenDone, {}))
        callback();
}

void PopupBox::startClose()
{
    run(closeLater());
}

Task PopupBox::closeLater()
{
    co_await wait(3s);
    m_dialog.close();
    if (auto callback = std::exchange(m_runWhenDone, {}))
        callback();
}

} // namespace vellomar
