pragma ComponentBehavior: Bound

import QtQuick
import Vellomar.Presentation

// Whom the next chat line goes to: everybody, a team, or one of the other players.
PanelDialog {
    id: panel
    required property var controller
    // Every button of the match clicks in the user's theme.
    function click() {
        if (panel.controller.buttonSounds)
            panel.controller.buttonSounds.buttonPressSound()
    }
    readonly property var ptd: controller.chat.ptd

    widget: ptd.panel
    title: qsTr("Send to")

    ScrollList {
        width: parent.width
        height: Math.min(contentHeight, 360)
        name: qsTr("Send to")
        emptyText: qsTr("Nobody else is in the game yet.")
        model: panel.ptd.recipients
        delegate: Rectangle {
            id: line
            required property int index
            required property string kind
            required property string name
            required property color rowColor
            // Made from the small player row or the team header: where a theme gave the template
            // an image, it is drawn in the row's colour and the name takes the template's font.
            readonly property var look: Theme.templates
                ? (kind === "team" ? Theme.templates.teamHeader : Theme.templates.playerRowSmall) : null
            readonly property color tone: Qt.darker(rowColor, kind === "team" ? 1.9 : 2.6)
            width: ListView.view.width
            height: Theme.target
            radius: Theme.corner / 2
            color: art.visible ? "transparent" : tone
            // The theme's image has its own edge: a header then shows as the lighter row.
            border.color: rowColor
            border.width: kind === "team" && !art.visible ? 2 : 0
            RowImage {
                id: art
                look: line.look
                colour: line.tone
            }
            Text {
                anchors.fill: parent
                // Clear of the round ends that some themes give the row's image.
                anchors.leftMargin: (line.kind === "team" ? 14 : 28) + (art.visible ? Theme.corner / 2 : 0)
                anchors.rightMargin: 14 + (art.visible ? Theme.corner / 2 : 0)
                verticalAlignment: Text.AlignVCenter
                text: line.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.family: line.look && line.look.title.fontFamily.length > 0 ? line.look.title.fontFamily : Theme.bodyFont
                font.pixelSize: Theme.bodySize
                font.bold: line.kind === "team"
            }
            TapHandler {
                onTapped: panel.ptd.tap(line.index)
            }
            Accessible.role: Accessible.ListItem
            Accessible.name: line.name
        }
    }
    ActionButton {
        width: parent.width
        text: qsTr("Cancel")
        onClicked: { panel.click(); panel.controller.closePlayerListDropdown() }
    }
}
