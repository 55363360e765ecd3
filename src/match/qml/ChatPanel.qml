pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The chat: the recipient, the log of lines sent and received, and the line being typed. Every
// name and line is plain text: nothing a player writes can restyle the panel or load an image.
PanelDialog {
    id: panel
    required property var controller
    // Every button of the match clicks in the user's theme.
    function click() {
        if (panel.controller.buttonSounds)
            panel.controller.buttonSounds.buttonPressSound()
    }
    readonly property var chat: controller.chat
    property real logHeight: 360

    widget: chat.panel
    title: chat.header.text

    RowLayout {
        width: parent.width
        spacing: Theme.gap
        Body {
            text: qsTr("To")
            dim: true
        }
        ActionButton {
            Layout.fillWidth: true
            name: qsTr("Choose who reads it")
            text: (panel.chat.ptd.selPlayerHeader.text.length ? panel.chat.ptd.selPlayerHeader.text : qsTr("All")) + "  \u25BE"
            onClicked: { panel.click(); panel.controller.showPlayerListDropdown() }
        }
    }

    ScrollList {
        id: log
        width: parent.width
        height: panel.logHeight
        name: qsTr("Messages")
        emptyText: qsTr("No messages yet. Say hello!")
        model: panel.chat.log
        spacing: 10
        // A line is made from the chat row: where a theme gave it an image, the line stands on
        // it, dyed dark so that the names and lines keep their colours, in the template's font.
        delegate: Item {
            id: entry
            required property bool outgoing
            required property string name
            required property string text
            readonly property var look: Theme.templates ? Theme.templates.chatRow : null
            readonly property bool dressed: art.visible
            readonly property string titleFont: look && look.title.fontFamily.length > 0 ? look.title.fontFamily : Theme.bodyFont
            readonly property string detailFont: look && look.detail.fontFamily.length > 0 ? look.detail.fontFamily : Theme.bodyFont
            width: ListView.view.width - 10
            height: lines.height
            Accessible.role: Accessible.StaticText
            Accessible.name: entry.text
            RowImage {
                id: art
                look: entry.look
                colour: "#3d3a36"
            }
            Column {
                id: lines
                width: parent.width
                // Clear of the round ends that some themes give the row's image.
                leftPadding: entry.dressed ? 8 + Theme.corner / 2 : 0
                rightPadding: leftPadding
                topPadding: entry.dressed ? 8 : 0
                bottomPadding: topPadding
                spacing: 2
                Text {
                    width: parent.width - lines.leftPadding - lines.rightPadding
                    text: (entry.outgoing ? qsTr("To: %1") : qsTr("From: %1")).arg(entry.name)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#c89a66"
                    font.family: entry.titleFont
                    font.pixelSize: Theme.smallSize
                    font.bold: true
                }
                Text {
                    width: parent.width - lines.leftPadding - lines.rightPadding
                    leftPadding: 10
                    text: entry.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: entry.outgoing ? "#4fd08a" : "#5cc0f0"
                    font.family: entry.detailFont
                    font.pixelSize: Theme.bodySize
                }
            }
        }
        Connections {
            target: panel.chat
            function onScrollToEnd() { log.positionViewAtEnd() }
        }
    }

    RowLayout {
        width: parent.width
        spacing: Theme.gap
        InputBox {
            id: input
            Layout.fillWidth: true
            widget: panel.chat.textToSend
            name: qsTr("Message")
            onAccepted: panel.chat.sendMessage()
        }
        ActionButton {
            accent: true
            widget: panel.chat.sendButton
            name: qsTr("Send")
            text: qsTr("Send")
            implicitWidth: Theme.target * 2
        }
    }
    ActionButton {
        width: parent.width
        text: qsTr("Close")
        onClicked: { panel.click(); panel.controller.hideMessagesScreen() }
    }
}
