pragma ComponentBehavior: Bound

import QtQuick
import Vellomar.Presentation

// A titled group of number tiles, `columns` to a row, each a C++ Toggle of `row`.
Column {
    id: section
    required property string title
    required property var row
    property int columns: 4
    property real dimmed: 0.15
    property var sounds: null
    spacing: 6

    Body {
        width: parent.width
        text: section.title
        font.weight: Font.DemiBold
    }
    Grid {
        id: grid
        width: parent.width
        columns: section.columns
        spacing: 8
        readonly property real cell: (width - (columns - 1) * spacing) / columns
        Repeater {
            model: section.row.toggles
            CountToggle {
                required property var modelData
                required property int index
                width: grid.cell
                height: Theme.target
                widget: modelData
                count: section.row.counts[index]
                label: modelData.text
                name: section.title + " " + modelData.text
                opacity: modelData.interactable ? 1 : section.dimmed
                onToggled: if (section.sounds) section.sounds.togglePressSound(modelData)
            }
        }
    }
}
