import QtQuick
import Vellomar.Presentation

// A new game: its name, whether it is private, and whether only players near by may join.
LobbyDialog {
    id: dialog
    required property var c
    required property var press
    readonly property var g: c.newGame
    widget: g.createGamePanel
    title: qsTr("New Game")
    onBack: dialog.g.createGamePanel.close()

    InputBox {
        width: parent.width
        widget: dialog.g.gameName
        name: qsTr("Game name")
        focus: true
        onAccepted: dialog.press(dialog.g.createGameClick)
    }
    YesNoSwitch {
        width: parent.width
        widget: dialog.g.privateGame
        text: dialog.g.privateGame.text
        onToggled: dialog.c.sounds.togglePressSound(null)
    }
    Body {
        width: parent.width
        dim: true
        font.pixelSize: Theme.smallSize
        text: qsTr("A private game is not listed in the search: only the players you invite can join.")
    }
    YesNoSwitch {
        width: parent.width
        widget: dialog.g.limitByLocation
        text: dialog.g.limitByLocation.text
        onToggled: dialog.c.sounds.togglePressSound(null)
    }
    Row {
        width: parent.width
        spacing: Theme.gap
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Cancel")
            onClicked: {
                dialog.c.sounds.buttonPressSound()
                dialog.g.createGamePanel.close()
            }
        }
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            accent: true
            text: qsTr("Next")
            onClicked: dialog.press(dialog.g.createGameClick)
        }
    }
    // Straight to the options, with the name left for later.
    LinkButton {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Skip to the game's options")
        onClicked: dialog.press(dialog.g.userCreateGameClick)
    }
}
