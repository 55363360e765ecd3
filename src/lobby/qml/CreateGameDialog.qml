import QtQuick
import Vellomar.Presentation

// A new game: its name, whether it is private, and whether only players near by may join. The
// sci-fi theme has a dialog of its own, which shows its own fields.
LobbyDialog {
    id: dialog
    required property var c
    required property var press
    readonly property var g: c.newGame
    property bool sciFi: false
    readonly property var nameField: sciFi ? g.gameNameScifi : g.gameName
    readonly property var privacyToggle: sciFi ? g.privateGameSciFi : g.privateGame
    readonly property var nearToggle: sciFi ? g.limitByLocationSciFi : g.limitByLocation
    widget: sciFi ? g.createGamePanelScifi : g.createGamePanel
    title: qsTr("New Game")
    onBack: dialog.widget.close()

    InputBox {
        width: parent.width
        widget: dialog.nameField
        name: qsTr("Game name")
        focus: true
        onAccepted: dialog.press(dialog.g.createGameClick)
    }
    YesNoSwitch {
        width: parent.width
        widget: dialog.privacyToggle
        text: dialog.privacyToggle.text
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
        widget: dialog.nearToggle
        text: dialog.nearToggle.text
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
                dialog.widget.close()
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
