pragma ComponentBehavior: Bound

import QtQuick
import Vellomar.Presentation

// Rows of a roster model: coloured team headers and player rows with their scores and marks. A
// tap goes to the model, which decides what it means (kick, chat, or selecting a candidate).
ScrollList {
    id: rows

    delegate: Rectangle {
        id: line
        required property int index
        required property string kind
        required property string name
        required property string score
        required property string mark
        required property color rowColor
        required property bool selected
        width: ListView.view.width
        height: Theme.target
        radius: Theme.corner / 2
        color: Qt.darker(rowColor, kind === "team" ? 1.35 : (selected ? 1.15 : 1.75))
        border.color: selected ? Theme.accent : "transparent"
        border.width: 2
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
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: line.name + (line.mark.length ? "  " + line.mark : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: line.selected ? "#1d1a14" : "white"
            font.family: Theme.bodyFont
            font.pixelSize: Theme.bodySize
            font.bold: line.kind === "team"
        }
        Text {
            id: scoreText
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: line.selected ? "\u2713" : line.score
            textFormat: Text.PlainText
            color: line.selected ? "#1d1a14" : "white"
            font.family: Theme.bodyFont
            font.pixelSize: Theme.bodySize
            font.bold: true
        }
        TapHandler {
            onTapped: rows.model.tap(line.index)
        }
        Accessible.role: Accessible.ListItem
        Accessible.name: line.name
    }
}
