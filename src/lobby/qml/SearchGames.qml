pragma ComponentBehavior: Bound

import QtQuick
import Vellomar.Presentation

// The game search: the open games for a typed name or near the device, asked for again while
// the list shows; a picked game opens in the information panel, and Close leads back to the
// main screen.
Item {
    id: root
    required property var controller
    readonly property var c: controller
    focus: true

    function press(handler) {
        if (root.c.sounds)
            root.c.sounds.buttonPressSound()
        handler()
    }

    Backdrop {}

    LobbyDialog {
        widget: root.c.searchGameModal
        title: qsTr("Find a Game")
        onBack: root.press(root.c.closeSearchGamesPanel)

        InputBox {
            width: parent.width
            visible: !root.c.searchByLocation
            widget: root.c.searchedText
            name: qsTr("Game name")
        }
        Body {
            width: parent.width
            visible: root.c.searchByLocation
            dim: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Open games near you")
        }
        Item {
            width: parent.width
            height: 360
            ScrollList {
                id: list
                anchors.fill: parent
                name: qsTr("Games found")
                model: root.c.rows
                // Near the player no name was typed: there is none to try again.
                emptyText: !root.c.noGamesFound.visible ? ""
                         : root.c.searchByLocation ? qsTr("No open games were found near you. Create one!")
                         : qsTr("No open games were found. Try another name, or create one!")
                delegate: ItemDelegateRow {
                    id: gameRow
                    required property var modelData
                    required property int index
                    width: ListView.view.width - 10
                    look: Theme.templates ? Theme.templates.gameSearchRow : null
                    title: gameRow.modelData.name
                    detail: qsTr("%1 · %2 cards · %3 players").arg(gameRow.modelData.creator).arg(gameRow.modelData.cards)
                        .arg(gameRow.modelData.players)
                    onClicked: root.press(() => root.c.clickRow(gameRow.index))
                }
            }
            Spinner {
                anchors.centerIn: parent
                visible: root.c.loadingPanel.visible && list.count === 0
                text: qsTr("Looking for games…")
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: root.press(root.c.closeSearchGamesPanel)
        }
    }

    GameInfoPanel {
        widget: root.c.gameInfoModal
        info: root.c.info
        mode: "join"
        sounds: root.c.sounds
    }

    // The wait for a slow server: the picked game's request goes on by itself.
    LobbyDialog {
        widget: root.c.connectionWarning
        title: qsTr("Connecting…")
        inFront: false
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("The game server is slow to answer. Trying again…")
        }
    }
}
