import QtQuick
import Vellomar.Presentation

// Joining a game: search the public games near by or by name.
LobbyDialog {
    id: dialog
    required property var c
    required property var press
    widget: c.joinGamePanel
    title: qsTr("Join a Game")
    onBack: press(c.closeJoinGamePanel)

    Body {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        dim: true
        text: qsTr("Games your friends invite you to appear by themselves. Or look for an open game:")
    }
    ActionButton {
        width: parent.width
        accent: true
        text: qsTr("Games Near Me")
        onClicked: dialog.press(dialog.c.searchGamesNearMe)
    }
    ActionButton {
        width: parent.width
        text: qsTr("Search by Name")
        onClicked: dialog.press(dialog.c.searchGamesByName)
    }
    ActionButton {
        width: parent.width
        text: qsTr("Close")
        name: qsTr("Close the search")
        onClicked: dialog.press(dialog.c.closeJoinGamePanel)
    }
}
