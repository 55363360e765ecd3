pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The roster over the table: team headers with their summed scores and the players under them,
// the count, and the creator's start button. Names are shown exactly as the players wrote them.
PanelDialog {
    id: panel
    required property var controller
    // Every button of the match clicks in the user's theme.
    function click() {
        if (panel.controller.buttonSounds)
            panel.controller.buttonSounds.buttonPressSound()
    }
    readonly property var room: controller.waitingRoom
    readonly property var over: controller.gameOver
    property real listHeight: 400

    widget: controller.playerListPanel
    title: panel.controller.roster.winnerText.length > 0 ? qsTr("Final standings") : qsTr("Players")

    // At the end: who won.
    Heading {
        width: parent.width
        visible: text.length > 0
        level: 2
        horizontalAlignment: Text.AlignHCenter
        color: Theme.accent
        text: panel.controller.roster.winnerText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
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
        visible: !panel.over.quitGameButton.visible
        ActionButton {
            Layout.fillWidth: true
            danger: true
            name: qsTr("Leave the game")
            text: qsTr("Leave")
            onClicked: { panel.click(); panel.controller.leaveMatch() }
        }
        ActionButton {
            Layout.fillWidth: true
            widget: panel.room.okListButton
            accent: !panel.room.startGameButton.visible
            text: qsTr("OK")
            onClicked: { panel.click(); panel.controller.hidePlayerList() }
        }
    }

    // The final standings: play the same game again, look at the table, or leave.
    ActionButton {
        width: parent.width
        widget: panel.over.restartGameButton
        accent: true
        name: qsTr("Play again")
        text: qsTr("Play Again")
    }
    RowLayout {
        width: parent.width
        spacing: Theme.gap
        visible: panel.over.quitGameButton.visible
        ActionButton {
            Layout.fillWidth: true
            widget: panel.over.cardsButton.visible ? panel.over.cardsButton : panel.over.cards2Button
            visible: panel.over.cardsButton.visible || panel.over.cards2Button.visible
            name: qsTr("Look at the table")
            text: qsTr("Table")
            onClicked: { panel.click(); panel.controller.hidePlayerList() }
        }
        ActionButton {
            Layout.fillWidth: true
            widget: panel.over.quitGameButton
            accent: !panel.over.restartGameButton.visible
            name: qsTr("Leave the match")
            text: qsTr("Leave")
        }
    }
}
