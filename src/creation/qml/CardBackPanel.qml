pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// The card-back grid: tiles two to a row, newest first, one of them chosen. `picker` is the
// C++ CardBackPicker; `choose` is the screen's handler that takes the chosen tile.
PanelDialog {
    id: panel
    required property var picker
    property var sounds: null
    signal choose()

    widget: picker.cardBackPanel
    title: qsTr("Card back")

    GridView {
        id: grid
        width: parent.width
        height: Math.min(560, panel.roomHeight - 260)
        clip: true
        cellWidth: width / 2
        cellHeight: width / 2
        boundsBehavior: Flickable.StopAtBounds
        model: panel.picker.tiles
        Accessible.name: qsTr("Card backs")
        Accessible.role: Accessible.List
        T.ScrollBar.vertical: T.ScrollBar {
            policy: grid.contentHeight > grid.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
            contentItem: Rectangle { implicitWidth: 6; radius: 3; color: Theme.edge }
        }
        delegate: Item {
            id: cell
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            // Made from the card-back choice's template: the kit's tile until a theme is picked.
            CountToggle {
                anchors.fill: parent
                anchors.margins: 6
                widget: cell.modelData.toggle
                look: Theme.templates ? Theme.templates.cardBackChoice : null
                image: cell.modelData.none ? "" : cell.modelData.cardBack.source
                label: cell.modelData.none ? cell.modelData.textHeader.text : ""
                name: cell.modelData.none ? cell.modelData.textHeader.text
                                          : qsTr("Card back %1").arg(-cell.modelData.styleId)
                onToggled: if (panel.sounds) panel.sounds.togglePressSound(cell.modelData.toggle)
            }
        }
        Body {
            anchors.centerIn: parent
            visible: grid.count === 0
            dim: true
            text: qsTr("The card backs are still loading.")
        }
    }
    ActionButton {
        width: parent.width
        accent: true
        text: qsTr("Choose")
        onClicked: {
            if (panel.sounds) panel.sounds.buttonPressSound()
            panel.choose()
        }
    }
}
