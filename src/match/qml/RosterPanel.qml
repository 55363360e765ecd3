pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The roster over the table: team headers with their summed scores and the players under them,
// the count, and the creator's start button. Names are shown exactly as the players wrote them.
PanelDialog {
    id: panel
    required property var controller
    readonly property var room: controller.waitingRoom
    property real listHeight: 400

    widget: controller.playerListPanel
    title: qsTr("Players")

    Body {
        width: parent.width
        horizontalAlignment: Text.AlignRight
        text: panel.controller.roster.countText
    }
    Body {
        width: parent.width
        visible: text.length > 0 && !panel.room.startGameButton.visible
        horizontalAlignment: Text.AlignHCenter
        dim: true
        text: panel.room.notReadyText.text
    }
    PlayerRows {
        width: parent.width
        height: Math.min(contentHeight, panel.listHeight)
        name: qsTr("Players")
        emptyText: qsTr("Nobody has joined yet.")
        model: panel.controller.roster
    }
    RowLayout {
        width: parent.width
        spacing: Theme.gap
        visible: panel.room.inviteToGameButton.visible
        ActionButton {
            Layout.fillWidth: true
            widget: panel.room.inviteToGameButton
            name: qsTr("Invite by text message")
            text: qsTr("Invite")
        }
        ActionButton {
            Layout.fillWidth: true
            accent: true
            widget: panel.room.startGameButton
            name: qsTr("Start Game")
            text: qsTr("Start Game")
        }
    }
    RowLayout {
        width: parent.width
        spacing: Theme.gap
        ActionButton {
            Layout.fillWidth: true
            danger: true
            name: qsTr("Leave the game")
            text: qsTr("Leave")
            onClicked: panel.controller.gotoMain()
        }
        ActionButton {
            Layout.fillWidth: true
            widget: panel.room.okListButton
            accent: !panel.room.startGameButton.visible
            text: qsTr("OK")
            onClicked: panel.controller.hidePlayerList()
        }
    }
}
