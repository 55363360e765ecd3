import QtQuick
import Vellomar.Presentation

// Whose turn it is, or that the game waits to start.
Panel {
    id: banner
    required property var controller
    color: Theme.accent
    padding: 0
    Heading {
        anchors.fill: parent
        anchors.margins: 6
        level: 2
        color: Theme.onAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        text: banner.controller.playerTurn.text
    }
}
