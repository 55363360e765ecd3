pragma ComponentBehavior: Bound

import QtQuick
import Vellomar.Presentation

// The settings: the name, the colour theme (shown at once), sound effects and repeat games.
LobbyDialog {
    id: panel
    required property var c
    required property var press
    readonly property var s: c.settings
    widget: s.settingsPanel
    title: qsTr("Settings")
    onBack: press(s.closeSettingsPanel)

    Body {
        text: qsTr("Your name")
        dim: true
        font.pixelSize: Theme.smallSize
    }
    InputBox {
        width: parent.width
        widget: panel.s.settingsUsername
        name: qsTr("Your name")
        onAccepted: panel.press(panel.s.saveSettings)
    }
    Body {
        text: qsTr("Theme")
        dim: true
        font.pixelSize: Theme.smallSize
    }
    Grid {
        width: parent.width
        columns: 2
        spacing: Theme.gap
        Repeater {
            model: panel.s.settingsThemeToggles
            CountToggle {
                required property var modelData
                required property int index
                width: (parent.width - Theme.gap) / 2
                widget: modelData
                count: panel.s.settingsThemeCounts[index]
                label: modelData.text
                labelWidget: panel.s.settingsThemeNames[index]
                name: qsTr("Theme %1").arg(modelData.text)
                onToggled: panel.c.sounds.buttonSpecificPressSound(index)
            }
        }
    }
    YesNoSwitch {
        width: parent.width
        widget: panel.s.settingsSoundEffects
        text: panel.s.settingsSoundEffects.text
        onToggled: panel.c.sounds.togglePressSound(null)
    }
    YesNoSwitch {
        width: parent.width
        widget: panel.s.settingsRepeatGame
        text: panel.s.settingsRepeatGame.text
        onToggled: panel.c.sounds.togglePressSound(null)
    }
    Body {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        dim: true
        font.pixelSize: Theme.smallSize
        text: panel.s.settingsVersion.text
    }
    Row {
        width: parent.width
        spacing: Theme.gap
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Back")
            name: qsTr("Leave the settings")
            onClicked: panel.press(panel.s.closeSettingsPanel)
        }
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            accent: true
            text: qsTr("Save")
            onClicked: panel.press(panel.s.saveSettings)
        }
    }
}
