import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// One game and what the user may do with it: join (from the search), rejoin or leave (the user's
// unfinished game). The invitation has a dialog of its own on the main screen.
PanelDialog {
    id: panel
    required property var info
    property string mode: "join" // "join" or "rejoin"
    property var sounds: null

    title: panel.mode === "rejoin" ? qsTr("Game in Progress") : qsTr("Join this Game?")

    function press(handler) {
        if (panel.sounds)
            panel.sounds.buttonPressSound()
        handler()
    }

    Heading {
        level: 2
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.accent
        text: panel.info.gameName.text
    }
    Repeater {
        model: [panel.info.creator, panel.info.cardCount, panel.info.playerCount]
        delegate: Body {
            required property var modelData
            width: parent ? parent.width : 0
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            text: modelData.text
        }
    }
    Item {
        width: parent.width
        height: Theme.target * 2 + Theme.gap
        Spinner {
            anchors.centerIn: parent
            visible: !panel.info.buttons.visible
            text: panel.mode === "rejoin" ? qsTr("Rejoining") : qsTr("Joining")
        }
        ColumnLayout {
            anchors.fill: parent
            visible: panel.info.buttons.visible
            spacing: Theme.gap
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                ActionButton {
                    Layout.fillWidth: true
                    visible: panel.mode === "rejoin"
                    danger: true
                    text: qsTr("Leave Game")
                    onClicked: panel.press(panel.info.leaveGame)
                }
                ActionButton {
                    Layout.fillWidth: true
                    accent: true
                    text: panel.mode === "rejoin" ? qsTr("Rejoin") : qsTr("Join")
                    onClicked: panel.press(panel.mode === "rejoin" ? panel.info.rejoinGame : panel.info.joinGame)
                }
            }
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Close")
                onClicked: panel.press(panel.info.laterJoinGame)
            }
        }
    }

    PanelDialog {
        widget: panel.info.errorPanel
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panel.info.errorText.text
        }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            accent: true
            text: qsTr("OK")
            onClicked: panel.info.errorPanel.close()
        }
    }
}
