#pragma once

#include "engine/Component.h"
#ifndef Q_MOC_RUN // moc cannot read the coroutine headers that the runtime's answers need
#include "platform/NativeBridge.h"
#endif

#include <functional>
#include <memory>
#include <string>

namespace vellomar {

class NativeObject;
class NativeRuntime;
struct NativeMessage;

/// The picture screen's side of the gallery picker. It starts the picker, asks it for several
/// pictures at a time and hands each picture answer, a JSON array of {"path", "file_type"}
/// (platform/GalleryPayload.h), unchanged to `gotImagesAction`. Answers are messages to this
/// component's object name, which a task of its own waits for.
class MediaPicker_Android : public Component {
    Q_OBJECT

public:
    MediaPicker_Android(Scene& scene, NativeRuntime& runtime, std::string objectName);

    /// Most pictures the next selection may return; the screen sets it before each selection.
    int multiSelectMax = 1;
    /// Where picture answers go; it stays set after an answer.
    std::function<void(const std::string&)> gotImagesAction;

    /// Asks the picker for up to `multiSelectMax` pictures (one included).
    void SelectMultipleImage();

    [[nodiscard]] const std::string& objectName() const { return m_objectName; }
    [[nodiscard]] bool hasPicker() const { return androidObject != nullptr; }

protected:
    void onStart() override;

private:
    Task listen();
    void receive(const NativeMessage& message);

    NativeRuntime& m_runtime;
    std::string m_objectName;
    std::shared_ptr<NativeObject> androidObject;
    std::shared_ptr<NativeObject> activityObject;
};

} // namespace vellomar
