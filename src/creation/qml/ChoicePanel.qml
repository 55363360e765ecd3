pragma ComponentBehavior: Bound

import QtQuick
import Vellomar.Presentation

// A panel of named choices (the flip styles, the match animations): picking one plays it on
// the preview card, which shows while the panel steps aside; `confirm` keeps the choice.
PanelDialog {
    id: panel
    required property var row
    property var sounds: null
    signal confirm()

    // The dialog is out of the way while the preview plays; the screen closes and reopens it.
    Grid {
        id: grid
        width: parent.width
        columns: 2
        spacing: 8
        readonly property real cell: (width - spacing) / 2
        Repeater {
            model: panel.row.toggles
            CountToggle {
                required property var modelData
                required property int index
                width: grid.cell
                height: Theme.target
                widget: modelData
                count: panel.row.counts[index]
                label: modelData.text
                name: modelData.text
                onToggled: if (panel.sounds) panel.sounds.togglePressSound(modelData)
            }
        }
    }
    ActionButton {
        width: parent.width
        accent: true
        text: qsTr("Keep this one")
        onClicked: {
            if (panel.sounds) panel.sounds.buttonPressSound()
            panel.confirm()
        }
    }
}
