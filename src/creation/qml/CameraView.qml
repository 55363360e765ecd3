import QtQuick
import QtMultimedia
import Vellomar.Presentation

// What the camera sees while a photo is asked for; loaded only when the camera is used. Until the
// first picture arrives the frame says that the camera is starting.
Rectangle {
    id: view
    property var controller: null
    property bool live: false
    color: Theme.panelRaised
    radius: Theme.corner
    border.color: Theme.edge
    border.width: Theme.edgeWidth
    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Viewfinder")

    onControllerChanged: if (controller) controller.setViewfinder(output.videoSink)
    Component.onDestruction: if (controller) controller.setViewfinder(null)

    VideoOutput {
        id: output
        anchors.fill: parent
        anchors.margins: view.border.width
        fillMode: VideoOutput.PreserveAspectFit
    }
    Connections {
        target: output.videoSink
        function onVideoFrameChanged() { view.live = true }
    }
    Spinner {
        anchors.centerIn: parent
        visible: !view.live
        text: qsTr("Starting the camera…")
    }
}
