pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// Inviting friends into the current game: several may be picked, and each gets an invitation.
PanelDialog {
    id: panel
    required property var invites // FriendScrollList
    property var sounds: null
    signal closed()

    widget: invites.panel
    title: qsTr("Invite Friends")

    Item {
        width: parent.width
        height: 360
        ScrollList {
            anchors.fill: parent
            name: qsTr("Friends to invite")
            model: panel.invites.rows
            emptyText: qsTr("No friends yet. Add friends on the main screen with their codes.")
            delegate: ItemDelegateRow {
                required property var modelData
                required property int index
                width: ListView.view.width - 10
                look: Theme.templates ? Theme.templates.friendRow : null
                on: modelData.on
                title: modelData.name
                detail: modelData.nickname
                Accessible.role: Accessible.CheckBox
                Accessible.checked: modelData.on
                onClicked: {
                    if (panel.sounds)
                        panel.sounds.togglePressSound(null)
                    panel.invites.toggleRow(index, !modelData.on)
                }
            }
        }
    }
    RowLayout {
        width: parent.width
        spacing: Theme.gap
        ActionButton {
            Layout.fillWidth: true
            text: qsTr("Close")
            onClicked: {
                panel.invites.showPlayerList()
                panel.closed()
            }
        }
        ActionButton {
            Layout.fillWidth: true
            accent: true
            enabled: panel.invites.hasSelection
            text: qsTr("Send Invites")
            onClicked: {
                if (panel.sounds)
                    panel.sounds.buttonPressSound()
                panel.invites.ok()
            }
        }
    }
}
