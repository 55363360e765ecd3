pragma ComponentBehavior: Bound

import QtQuick
import Vellomar.Presentation

// Rows of a roster model: coloured team headers and player rows with their scores and marks. A
// header of a team that the user may still join pulses between its label and a tap hint; a row
// whose player has gone quiet shows the connection icon; a turned-down invitation shows greyed.
// A tap goes to the model, which decides what it means (kick, chat, joining a team, or
// selecting a candidate). Rows are made from `look` (the roster's player row, or the candidates'
// second row) and headers from the team header: where a theme gave them an image, it is drawn in
// the row's colour, and their texts take the template's font.
ScrollList {
    id: rows
    property var look: Theme.templates ? Theme.templates.playerRow : null

    delegate: Rectangle {
        id: line
        required property int index
        required property string kind
        required property string name
        required property string score
        required property string mark
        required property color rowColor
        required property bool selected
        required property bool connectionLost
        required property bool pulsing
        required property real tapAlpha
        required property real teamAlpha
        required property real scoreAlpha
        readonly property bool declined: kind === "declined"
        // Before the start a player who has sent no pictures yet carries a badge where the score
        // will stand; a turned-down invitation says so after the name.
        readonly property bool awaitingPictures: kind === "player" && mark.length > 0
        readonly property var look: kind === "team" ? (Theme.templates ? Theme.templates.teamHeader : null) : rows.look
        readonly property bool dressed: !!look && look.source.length > 0
        // On a theme's image, which may be dark, a chosen row keeps its grey as dark as the
        // others and its light texts.
        readonly property bool darkText: selected && !dressed
        readonly property color tone: Qt.darker(rowColor,
            kind === "team" ? 1.35 : (darkText ? 1.15 : (declined ? 2.6 : 1.75)))
        readonly property string titleFont: look && look.title.fontFamily.length > 0 ? look.title.fontFamily : Theme.bodyFont
        readonly property string detailFont: look && look.detail.fontFamily.length > 0 ? look.detail.fontFamily : Theme.bodyFont
        width: ListView.view.width
        height: Theme.target
        radius: Theme.corner / 2
        color: dressed ? "transparent" : tone
        border.color: selected ? Theme.accent : "transparent"
        border.width: 2
        RowImage {
            id: art
            look: line.look
            colour: line.tone
        }
        Rectangle {
            // Inside the edge and clear of the round ends that some themes give the row's image.
            x: line.dressed ? Theme.corner / 2 + 2 : 0
            y: line.dressed ? 8 : 0
            width: 5
            height: parent.height - 2 * y
            radius: 2
            color: line.rowColor
            visible: line.kind !== "team"
            opacity: line.declined ? 0.4 : 1
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: (line.kind === "team" ? 14 : 24) + (line.dressed ? Theme.corner / 2 : 0)
            anchors.right: connection.visible ? connection.left : (picturesBadge.visible ? picturesBadge.left : scoreText.left)
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            opacity: line.kind === "team" ? line.teamAlpha : 1
            text: line.name + (line.declined && line.mark.length ? "  " + line.mark : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: line.darkText ? "#1d1a14" : (line.declined ? "#b9b9b9" : "white")
            font.family: line.titleFont
            font.pixelSize: Theme.bodySize
            font.bold: line.kind === "team"
            font.italic: line.declined
        }
        Text {
            anchors.centerIn: parent
            visible: line.pulsing
            opacity: line.tapAlpha
            text: qsTr("Tap to join")
            color: "white"
            font.family: line.titleFont
            font.pixelSize: Theme.bodySize
            font.bold: true
        }
        Rectangle {
            id: picturesBadge
            visible: line.awaitingPictures
            anchors.right: scoreText.left
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            color: Theme.danger
            Accessible.role: Accessible.Indicator
            Accessible.name: qsTr("No pictures yet")
            Text {
                anchors.centerIn: parent
                text: line.mark
                textFormat: Text.PlainText
                color: "white"
                font.family: line.detailFont
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
        }
        // A player who has not called the server for a while: the link is broken.
        Item {
            id: connection
            anchors.right: picturesBadge.visible ? picturesBadge.left : scoreText.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 18
            visible: line.connectionLost
            Accessible.role: Accessible.Indicator
            Accessible.name: qsTr("Connection lost")
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    x: index * 7
                    y: connection.height - height
                    width: 5
                    height: 6 + index * 6
                    radius: 1
                    color: "white"
                    opacity: 0.45
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 26
                height: 3
                radius: 1.5
                rotation: -40
                color: "#ff5a4f"
            }
        }
        Text {
            id: scoreText
            anchors.right: parent.right
            anchors.rightMargin: 14 + (line.dressed ? Theme.corner / 2 : 0)
            anchors.verticalCenter: parent.verticalCenter
            opacity: line.kind === "team" ? line.scoreAlpha : 1
            text: line.selected ? "\u2713" : line.score
            textFormat: Text.PlainText
            color: line.darkText ? "#1d1a14" : "white"
            font.family: line.detailFont
            font.pixelSize: Theme.bodySize
            font.bold: true
        }
        TapHandler {
            onTapped: rows.model.tap(line.index)
        }
        Accessible.role: Accessible.ListItem
        Accessible.name: line.pulsing ? line.name + ", " + qsTr("Tap to join") : line.name
    }
}
