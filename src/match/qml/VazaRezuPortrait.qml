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
    readonly property var caption: controller.matchCaption
    readonly property var popup: controller.popupBox
    readonly property var over: controller.gameOver

    Backdrop {}

    CardStageView {
        id: table
        anchors.fill: parent
        anchors.bottomMargin: bar.height + Theme.margin
        stage: root.controller.stage
        Accessible.name: qsTr("Table")
        Accessible.role: Accessible.Pane

        // A touch goes to the card under it; the match decides what it does.
        TapHandler {
            onTapped: (point) => root.controller.touch(point.position.x, point.position.y, table.width, table.height)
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
            widget: root.room.inviteToGameButton
            name: qsTr("Invite by text message")
            text: qsTr("Invite by Text")
            onClicked: root.over.sendMessage()
        }
        ActionButton {
            width: parent.width
            widget: root.room.okListButton
            visible: root.room.okListButton.visible && !root.over.quitGameButton.visible
            accent: !root.room.startGameButton.visible
            text: qsTr("OK")
            onClicked: root.controller.hidePlayerList()
        }
        ActionButton {
            width: parent.width
            widget: root.over.restartGameButton
            accent: true
            name: qsTr("Play again")
            text: qsTr("Play Again")
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            visible: root.over.quitGameButton.visible
            ActionButton {
                Layout.fillWidth: true
                widget: root.over.cardsButton.visible ? root.over.cardsButton : root.over.cards2Button
                visible: root.over.cardsButton.visible || root.over.cards2Button.visible
                name: qsTr("Look at the table")
                text: qsTr("Table")
                onClicked: root.controller.hidePlayerList()
            }
            ActionButton {
                Layout.fillWidth: true
                widget: root.over.quitGameButton
                accent: !root.over.restartGameButton.visible
                name: qsTr("Leave the match")
                text: qsTr("Leave")
            }
        }
        ActionButton {
            width: parent.width
            visible: !root.over.quitGameButton.visible && root.room.okListButton.visible
            danger: true
            name: qsTr("Leave the match")
            text: qsTr("Leave Match")
            onClicked: {
                root.controller.hidePlayerList()
                root.over.confirmExit()
            }
        }
    }

    // The pair's picture, and in a caption game the caption the finder picks for it.
    PanelDialog {
        widget: root.caption.panel
        title: root.caption.captionButton.visible ? qsTr("Name the picture") : qsTr("A pair!")

        // The pair's card as it lies face up: its face with the picture over it.
        Item {
            width: parent.width
            height: Math.min(root.height * 0.42, width * 1.1)
            visible: root.caption.imageBox.visible
            Image {
                id: captionFace
                anchors.centerIn: parent
                height: parent.height
                width: height * 420 / 600
                source: root.caption.face.source ? "image://cards/" + root.caption.face.source : ""
                sourceSize.width: 420
                sourceSize.height: 600
            }
            Image {
                anchors.fill: captionFace
                source: root.caption.image.source ? "image://cards/" + root.caption.image.source : ""
                sourceSize.width: 420
                sourceSize.height: 600
                Accessible.name: qsTr("The pair's picture")
                Accessible.role: Accessible.Graphic
            }
        }
        ActionButton {
            width: parent.width
            widget: root.caption.captionButton
            name: qsTr("Choose a caption")
            text: (root.caption.dropdownCaption.text.length ? root.caption.dropdownCaption.text : qsTr("Captions")) + "  \u25BE"
        }
        ScrollList {
            width: parent.width
            height: Math.min(contentHeight, root.height * 0.42)
            visible: root.caption.matchList.visible
            name: qsTr("Captions")
            emptyText: qsTr("No captions in this game.")
            model: root.caption.captions
            delegate: ActionButton {
                required property int index
                required property string modelData
                width: ListView.view.width
                text: modelData
                onClicked: root.caption.captionOnClick(index)
            }
        }
        ActionButton {
            width: parent.width
            widget: root.caption.okButton
            accent: true
            name: qsTr("Send the caption")
            text: root.caption.captionButton.visible ? qsTr("Send") : qsTr("OK")
        }
        Body {
            width: parent.width
            visible: !root.caption.okButton.visible
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            dim: true
            text: root.caption.choosing ? qsTr("Which caption belongs to this picture?")
                                        : root.caption.captionButton.visible ? qsTr("Waiting for the verdict…")
                                                                             : qsTr("Waiting for the finder…")
        }
        ActionButton {
            width: parent.width
            name: qsTr("Report this picture")
            text: qsTr("Report Picture")
            danger: true
            onClicked: root.caption.report()
        }
    }

    // The verdict on a caption, for three seconds.
    PanelDialog {
        widget: root.popup.popup
        title: root.popup.green.visible ? qsTr("Right!") : qsTr("Not quite")

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 56
            color: root.popup.green.visible ? "#3fbf6f" : Theme.danger
            text: root.popup.green.visible ? "\u2714" : "\u2718"
            Accessible.name: root.popup.green.visible ? qsTr("Right") : qsTr("Wrong")
        }
        Heading {
            width: parent.width
            level: 3
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            visible: text.length > 0
            text: root.popup.matchText.text.length ? "\u201C" + root.popup.matchText.text + "\u201D" : ""
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.popup.text.text.trim()
        }
    }

    PanelDialog {
        widget: root.over.confirmLeave
        title: qsTr("Leave the match?")

        Body {
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("The match goes on without you, and it is not counted in your statistics.")
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Stay")
                onClicked: root.over.closeConfirmExit()
            }
            ActionButton {
                Layout.fillWidth: true
                danger: true
                name: qsTr("Leave now")
                text: qsTr("Leave")
                onClicked: {
                    root.over.confirmLeaveEarly()
                    root.over.gotoMain()
                }
            }
        }
    }

    PanelDialog {
        widget: root.over.sendSMSPanel
        title: qsTr("Send by text message")

        ActionButton {
            width: parent.width
            accent: true
            text: qsTr("Invitation to this game")
            onClicked: { root.over.sendSMSPanel.close(); root.over.sendGameInvite() }
        }
        ActionButton {
            width: parent.width
            text: qsTr("My card back")
            onClicked: { root.over.sendSMSPanel.close(); root.over.sendCustomCardback() }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Cancel")
            onClicked: root.over.sendSMSPanel.close()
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
