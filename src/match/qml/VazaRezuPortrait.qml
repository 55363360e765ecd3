pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The match in portrait: the table fills the screen above a bar with the roster button, the
// turn banner and the chat button. The roster and the error modal are dialogs over it.
Item {
    id: root
    required property var controller
    readonly property var room: controller.waitingRoom

    Backdrop {}

    CardStageView {
        id: stageView
        anchors.fill: parent
        anchors.bottomMargin: bar.height + Theme.margin
        stage: root.controller.stage
        CardDemoView {
            demo: root.controller.cardFall
            view: stageView
        }
    }

    Body {
        anchors.top: parent.top
        anchors.topMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.controller.gameName.text
        dim: true
    }

    RowLayout {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: Theme.gap

        ActionButton {
            name: qsTr("Players")
            text: "\u{1F464}"
            Layout.preferredWidth: Theme.target * 1.3
            onClicked: root.controller.togglePlayerList()
        }
        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.target * 1.1
            color: Theme.accent
            padding: 0
            Heading {
                anchors.fill: parent
                level: 2
                color: Theme.onAccent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.controller.playerTurn.text
            }
        }
        ActionButton {
            name: qsTr("Chat")
            text: "\u{1F4AC}"
            Layout.preferredWidth: Theme.target * 1.3
            Rectangle {
                visible: root.controller.newMessagesNum.visible
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -6
                width: 22
                height: 22
                radius: 11
                color: Theme.danger
                Text {
                    anchors.centerIn: parent
                    text: root.controller.newMessagesNum.text
                    color: "white"
                    font.bold: true
                    textFormat: Text.PlainText
                }
            }
        }
    }

    PanelDialog {
        id: rosterPanel
        widget: root.controller.playerListPanel
        title: qsTr("Players")

        Body {
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: root.controller.roster.countText
        }
        Body {
            width: parent.width
            visible: text.length > 0 && !root.room.startGameButton.visible
            horizontalAlignment: Text.AlignHCenter
            dim: true
            text: root.room.notReadyText.text
        }
        ScrollList {
            width: parent.width
            height: Math.min(contentHeight, root.height * 0.45)
            name: qsTr("Players")
            emptyText: qsTr("Nobody has joined yet.")
            model: root.controller.roster
            delegate: Rectangle {
                id: line
                required property int index
                required property string kind
                required property string name
                required property string score
                required property string mark
                required property color rowColor
                width: ListView.view.width
                height: Theme.target
                radius: Theme.corner / 2
                color: Qt.darker(rowColor, kind === "team" ? 1.35 : 1.75)
                Rectangle {
                    width: 5
                    height: parent.height
                    radius: 2
                    color: line.rowColor
                    visible: line.kind === "player"
                }
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: line.kind === "team" ? 14 : 24
                    anchors.right: scoreText.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.name + (line.mark.length ? "  " + line.mark : "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.bodySize
                    font.bold: line.kind === "team"
                }
                Text {
                    id: scoreText
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.score
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: Theme.bodyFont
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                }
                TapHandler {
                    onTapped: root.controller.roster.tap(line.index)
                }
                Accessible.role: Accessible.ListItem
                Accessible.name: line.name
            }
        }
        ActionButton {
            width: parent.width
            accent: true
            widget: root.room.startGameButton
            name: qsTr("Start Game")
            text: qsTr("Start Game")
        }
        ActionButton {
            width: parent.width
            widget: root.room.okListButton
            accent: !root.room.startGameButton.visible
            text: qsTr("OK")
            onClicked: root.controller.hidePlayerList()
        }
    }

    PanelDialog {
        widget: root.controller.errorModal
        title: root.controller.errorButton.visible ? qsTr("Not yet") : qsTr("Start now?")

        Body {
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.controller.errorMessage.text
        }
        ActionButton {
            width: parent.width
            visible: root.controller.errorButton.visible
            accent: true
            text: qsTr("OK")
            onClicked: root.controller.hideError()
        }
        RowLayout {
            width: parent.width
            visible: root.controller.warningButtons.visible
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Wait")
                onClicked: root.controller.hideError()
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Start")
                onClicked: root.controller.acceptWarning()
            }
        }
    }
}
