pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The game search: a text or the games near the device, asked for again while it shows; a
// picked game opens in the information panel.
Item {
    id: root
    required property var search
    property var sounds: null
    signal closed()

    function press(handler) {
        if (root.sounds)
            root.sounds.buttonPressSound()
        handler()
    }

    PanelDialog {
        widget: root.search.searchGameModal
        title: qsTr("Find a Game")

        InputBox {
            width: parent.width
            visible: !root.search.searchByLocation
            widget: root.search.searchedText
            name: qsTr("Game name")
        }
        Body {
            width: parent.width
            visible: root.search.searchByLocation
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
                model: root.search.rows
                emptyText: root.search.noGamesFound.visible ? qsTr("No open games were found. Try another name, or create one!")
                                                            : qsTr("Looking for games...")
                delegate: ItemDelegateRow {
                    required property var modelData
                    required property int index
                    width: ListView.view.width - 10
                    title: modelData.name
                    detail: qsTr("%1 · %2 cards · %3 players").arg(modelData.creator).arg(modelData.cards).arg(modelData.players)
                    onClicked: root.press(() => root.search.clickRow(index))
                }
            }
            Spinner {
                anchors.centerIn: parent
                visible: root.search.loadingPanel.visible && list.count === 0
                text: qsTr("Searching")
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: {
                root.search.searchGameModal.close()
                root.closed()
            }
        }
    }
}
