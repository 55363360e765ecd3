import QtQuick
import Vellomar.Presentation

// The first screen: the game's name and a spinner while it gets ready, or why it cannot start.
Item {
    id: root
    required property var controller
    // The view may outlive its controller for a moment as the next scene comes in.
    readonly property bool waiting: controller ? controller.waiting : true
    readonly property string status: controller ? controller.status.text : ""

    Backdrop {}

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        Heading {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
            font.pixelSize: 64
            text: qsTr("Vellomar")
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            dim: true
            text: qsTr("Your pictures. Your memory.")
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.waiting
            text: root.status
        }
        Panel {
            visible: !root.waiting
            width: parent.width
            height: problem.implicitHeight + 2 * padding
            Body {
                id: problem
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.danger
                text: root.status
                Accessible.name: text
            }
        }
    }
}
