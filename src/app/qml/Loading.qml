import QtQuick
import Vellomar.Presentation

// The first screen: the game's name and a spinner while it gets ready.
Item {
    id: root
    required property var controller

    Backdrop {}

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        Heading {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 56
            text: qsTr("Vellomar")
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            dim: true
            text: qsTr("A memory game of your own pictures")
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.controller.waiting
            text: root.controller.status.text
        }
        Body {
            width: parent.width
            visible: !root.controller.waiting
            horizontalAlignment: Text.AlignHCenter
            color: Theme.danger
            text: root.controller.status.text
        }
    }
}
