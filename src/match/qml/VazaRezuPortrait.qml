pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The match in portrait: the table fills the screen above a bar with the roster button, the
// turn banner and the chat button. The panels are dialogs over it.
Item {
    id: root
    required property var controller
    // The trigger "Leave": the table and its buttons fade away before the main screen comes.
    readonly property bool leaving: controller.gameOver.leaving
    // Every button of the match clicks in the user's theme.
    function click() {
        if (root.controller.buttonSounds)
            root.controller.buttonSounds.buttonPressSound()
    }

    Backdrop {}

    // On a window narrower than the table's 9:16 the table keeps that shape, between bands
    // above and below; on a wider one, between bands at the sides.
    CameraFrame {
        anchors.fill: parent
        anchors.bottomMargin: bar.height + Theme.margin
        stage: root.controller.stage

        CardStageView {
            id: table
            anchors.fill: parent
            opacity: root.leaving ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 800; easing.type: Easing.InCubic } }
            stage: root.controller.stage
            Accessible.name: qsTr("Table")
            Accessible.role: Accessible.Pane

            // A touch goes to the card under it; the match decides what it does.
            TapHandler {
                onTapped: (point) => root.controller.touch(point.position.x, point.position.y, table.width, table.height)
            }
            CardDemoView {
                demo: root.controller.cardFall
                view: table
            }
        }
    }

    Body {
        anchors.top: parent.top
        anchors.topMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        text: root.controller.gameName.text
        dim: true
        opacity: root.leaving ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 400 } }
    }

    // While a revealed card is up close its caption takes the bar's place.
    RowLayout {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: Theme.gap
        opacity: root.controller.gameOver.buttons.visible && !root.leaving ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250 } }

        ActionButton {
            name: qsTr("Players")
            text: "\u{1F464}"
            fontSize: 26
            Layout.preferredWidth: Theme.target * 1.3
            onClicked: { root.click(); root.controller.togglePlayerList() }
        }
        TurnBanner {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.target * 1.1
            controller: root.controller
        }
        ChatButton {
            Layout.preferredWidth: Theme.target * 1.3
            controller: root.controller
        }
    }

    MatchPanels {
        anchors.fill: parent
        controller: root.controller
        listHeight: root.height * 0.45
    }
}
