pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The match held sideways. The camera stands right of the table, so the cards lie at the left
// and a turned card comes up close in the middle; a column at the right holds the game's name,
// the turn banner, and the roster and chat buttons. The panels are the portrait scene's.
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

    // Held sideways the table keeps the turned frame's 16:9, between bands at the sides of a
    // wider window and above and below on a squarer one.
    CameraFrame {
        anchors.fill: parent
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

    ColumnLayout {
        id: side
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: Theme.margin
        width: 190
        spacing: Theme.gap
        opacity: root.controller.gameOver.buttons.visible && !root.leaving ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250 } }

        Body {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 2
            text: root.controller.gameName.text
            dim: true
        }
        Item { Layout.fillHeight: true }
        TurnBanner {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.target * 1.6
            controller: root.controller
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                name: qsTr("Players")
                text: "\u{1F464}"
                fontSize: 26
                onClicked: { root.click(); root.controller.togglePlayerList() }
            }
            ChatButton {
                Layout.fillWidth: true
                controller: root.controller
            }
        }
    }

    MatchPanels {
        anchors.fill: parent
        controller: root.controller
        listHeight: root.height * 0.4
    }
}
