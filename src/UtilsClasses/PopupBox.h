#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>

#include <functional>

namespace vellomar {

class AndroidBackHit;

/// A message popup with an OK button, made on demand; the back key presses OK. The window draws
/// every popup of the active scene.
class PopupBox : public Component {
    Q_OBJECT
    WIDGET(Dialog, dialog)
    WIDGET(Label, text)
    WIDGET(Button, ok)

public:
    using Callback = std::function<bool()>;

    explicit PopupBox(Scene& scene);

    /// Makes a popup in `scene` showing `text`; `runWhenDone` runs when it is dismissed.
    static PopupBox& show(Scene& scene, const QString& text, Callback runWhenDone = {});

    /// The OK button: closes and removes the popup, then runs the callback.
    Q_INVOKABLE void okClick();
    /// Closes the popup 3 s from now, then runs the callback; the popup object stays.
    void startClose();

private:
    Task closeLater();
    Callback m_runWhenDone;
    QPointer<AndroidBackHit> m_backKey;
};

} // namespace vellomar
