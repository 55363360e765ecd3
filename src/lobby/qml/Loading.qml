import QtQuick
import Vellomar.Presentation

// The first screen: the game's name and a spinner while it gets ready, or why it cannot start.
Item {
    id: root
    required property var controller
    // The view may outlive its controller for a moment as the next scene comes in.
    readonly property bool waiting: controller ? controller.waiting : true
    readonly property string status: controller ? controller.status.text : ""

    // The first frame shows the theme's colours at once; its painted texture follows.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backdropTop }
            GradientStop { position: 1; color: Theme.backdropBottom }
        }
        // Made once the first frame is on screen, so that its painting does not hold it back.
        Loader {
            anchors.fill: parent
            active: Theme.windowShown
            asynchronous: true
            sourceComponent: Image {
                source: Theme.backdrop
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: width
                sourceSize.height: height
                asynchronous: true
                opacity: status === Image.Ready ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 250 } }
            }
        }
    }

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
        // Half a second only: the dots say it; the words are there for a screen reader. The
        // dots come once the first frame is on screen.
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: root.waiting ? 56 : 0 // the title keeps its place when the dots come
            active: root.waiting && Theme.windowShown
            asynchronous: true
            Accessible.role: Accessible.Indicator
            Accessible.name: root.status
            sourceComponent: Spinner {}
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
