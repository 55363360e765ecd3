pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The contacts panel: the address book's people, picked by tapping, and the SMS composer
// opened with the invitation. `invite` chooses the game invitation over the friend one.
LobbyDialog {
    id: panel
    required property var contacts
    property bool invite: false
    property var sounds: null
    property bool byFirstName: true

    widget: panel.contacts ? panel.contacts.contactsPanel : null
    onBack: panel.contacts.contactsPanel.close()

    title: panel.invite ? qsTr("Invite Contacts") : qsTr("Invite a Friend")

    function press(handler) {
        if (panel.sounds)
            panel.sounds.buttonPressSound()
        handler()
    }

    Body {
        width: parent.width
        dim: true
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Pick the people to invite. Your messages open with the invitation, ready to send to them.")
    }

    Item {
        width: parent.width
        height: Math.min(420, Math.max(160, list.contentHeight))

        ScrollList {
            id: list
            anchors.fill: parent
            name: qsTr("Contacts")
            visible: !panel.contacts.reading
            model: panel.contacts.rows
            emptyText: panel.contacts.bookMissing
                ? qsTr("No address book is set up on this device.")
                : qsTr("Your address book has nobody with a phone number.")
            // A row wears its template's image and font where the theme gave it them.
            delegate: Rectangle {
                id: row
                required property int index
                required property string fullName
                required property bool selected
                readonly property var look: Theme.templates ? Theme.templates.contactRow : null
                readonly property string sprite: look ? look.source : ""
                width: ListView.view.width - 10
                height: Theme.target
                radius: Theme.corner / 2
                color: row.selected ? Theme.accent : (hover.hovered ? Theme.panelRaised : "transparent")
                border.color: Theme.edge
                border.width: row.sprite.length > 0 ? 0 : 1
                Image {
                    anchors.fill: parent
                    z: -1
                    visible: row.sprite.length > 0 && !row.selected
                    source: Theme.templateImage(row.look)
                    sourceSize.width: width * Theme.spriteScale
                    sourceSize.height: height * Theme.spriteScale
                }
                Accessible.role: Accessible.CheckBox
                Accessible.name: row.fullName
                Accessible.checked: row.selected
                Body {
                    anchors.left: parent.left
                    anchors.right: mark.left
                    anchors.leftMargin: 14 + (row.sprite.length > 0 ? Theme.corner / 2 : 0) // clear of round ends
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                    color: row.selected ? Theme.onAccent : Theme.text
                    font.family: row.look && row.look.title.fontFamily.length > 0 ? row.look.title.fontFamily : Theme.bodyFont
                    text: row.fullName
                }
                Text {
                    id: mark
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Theme.bodySize
                    color: Theme.onAccent
                    text: row.selected ? "\u2713" : ""
                }
                HoverHandler { id: hover }
                TapHandler { onTapped: panel.contacts.contactClicked(row.index) }
            }
        }
        Spinner {
            anchors.centerIn: parent
            visible: panel.contacts.reading
            text: qsTr("Reading your contacts")
        }
    }

    RowLayout {
        width: parent.width
        spacing: Theme.gap
        ActionButton {
            Layout.fillWidth: true
            text: panel.byFirstName ? qsTr("Sort by Last") : qsTr("Sort by First")
            onClicked: panel.press(() => {
                panel.byFirstName = !panel.byFirstName
                panel.contacts.sortContacts(panel.byFirstName)
            })
        }
        ActionButton {
            Layout.fillWidth: true
            accent: true
            text: qsTr("Send")
            enabled: panel.contacts.count > 0
            onClicked: panel.press(panel.invite ? panel.contacts.sendTextMessageInvite
                                                : panel.contacts.sendTextMessageFriend)
        }
    }
    ActionButton {
        width: parent.width
        text: qsTr("Close")
        onClicked: panel.press(panel.back)
    }
}
