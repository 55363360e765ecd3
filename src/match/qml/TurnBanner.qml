import QtQuick
import Vellomar.Presentation

// Whose turn it is, or that the game waits to start, on the theme's turn box where it has one.
Panel {
    id: banner
    required property var controller
    color: Theme.accent
    padding: 0
    sprite: banner.controller.playerTurnBox ? banner.controller.playerTurnBox.source : ""
    Heading {
        anchors.fill: parent
        anchors.margins: 6
        level: 2
        color: banner.sprite.length > 0 ? Theme.text : Theme.onAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        text: banner.controller.playerTurn.text
    }
}
