import QtQuick
import Vellomar.Presentation
import Vellomar.Lobby

// The account dialogs over the screen's backdrop, as the main screen places them.
Item {
    id: root
    required property var controller
    Backdrop {}
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        text: "Vellomar"
        color: Theme.accent
        font.pixelSize: 56
    }
    AccountDialogs {
        anchors.fill: parent
        accounts: root.controller
    }
}
