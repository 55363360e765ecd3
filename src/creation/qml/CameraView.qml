import QtQuick
import QtMultimedia

// What the camera sees while a photo is asked for; loaded only when the camera is used.
VideoOutput {
    id: view
    property var controller: null
    fillMode: VideoOutput.PreserveAspectFit
    onControllerChanged: if (controller) controller.setViewfinder(view.videoSink)
    Component.onDestruction: if (controller) controller.setViewfinder(null)
}
