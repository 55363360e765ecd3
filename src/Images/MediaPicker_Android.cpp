/*
 * Connects the game to the gallery picker on the Java side through `NativeRuntime`. `onStart`
 * fetches the two static objects and starts `listen`, which waits for messages to this object's
 * name and passes them to `receive`. Requests and answers are separate: `SelectMultipleImage`
 * returns at once, and the pictures arrive later through `gotImagesAction`.
 */
#include "Images/MediaPicker_Android.h"

#include "Images/ImagesLog.h"
#include "platform/GalleryPayload.h"

namespace vellomar {

MediaPicker_Android::MediaPicker_Android(Scene& scene, NativeRuntime& runtime, std::string objectName)
    : Component(scene)
    , m_runtime(runtime)
    , m_objectName(std::move(objectName))
{
}

void MediaPicker_Android::onStart()
{
    qCDebug(lcImages) << "gallery picker for" << m_objectName.c_str();
    activityObject = m_runtime.staticObject(GalleryPickerNames::playerClass, GalleryPickerNames::activityField);
    androidObject = m_runtime.staticObject(GalleryPickerNames::pickerClass, GalleryPickerNames::pickerField);
    if (androidObject)
        androidObject->call("MediaPickerInit", {m_objectName, activityObject});
    else
        qCInfo(lcImages) << "no gallery picker on this device";
    // Started even without a picker; the task then simply waits for messages to this name.
    run(listen());
}

void MediaPicker_Android::SelectMultipleImage()
{
    if (!androidObject) {
        qCInfo(lcImages) << "no gallery picker to ask for pictures";
        return;
    }
    // `multiSelectMax` is read at this moment, so a later change affects the next request only.
    androidObject->call(
        "SelectMultipleImage", {m_objectName, activityObject, static_cast<std::int32_t>(multiSelectMax)});
}

Task MediaPicker_Android::listen()
{
    for (;;) {
        // The next message is asked for after `receive` has returned, so `gotImagesAction` handles
        // one answer at a time.
        Pending<NativeMessage> next = m_runtime.nextMessage(m_objectName);
        const NativeMessage message = co_await next;
        receive(message);
    }
}

void MediaPicker_Android::receive(const NativeMessage& message)
{
    const QString text = QString::fromStdString(message.text);
    if (message.method == "MultipleImage_CallBack" || message.method == "SingleImage_CallBack") {
        qCDebug(lcImages) << message.method.c_str() << text;
        // An answer that comes while no action is set is logged and dropped, not kept for later.
        if (gotImagesAction) {
            qCDebug(lcImages) << "action not null";
            gotImagesAction(message.text);
        } else {
            qCInfo(lcImages) << "action is null";
        }
        return;
    }
    // Cancels, errors and the answers of operations the game never asks for are only logged.
    if (message.method == "Gallery_Error")
        qCInfo(lcImages) << "gallery error:" << text;
    else
        qCDebug(lcImages) << message.method.c_str() << text;
}

} // namespace vellomar
