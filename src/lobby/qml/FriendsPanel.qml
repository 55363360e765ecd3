pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The friends panel of the main screen with its dialogs: a friend's information and nickname,
// adding a friend by code, the result of a request, and an incoming friend request.
Item {
    id: root
    required property var friends   // MainScreenFriendList
    required property var adder     // AddFriend
    required property var requests  // FriendRequestProcessor
    property string myCode: ""
    property var sounds: null
    signal closed()
    signal inviteContacts()

    function press(handler) {
        if (root.sounds)
            root.sounds.buttonPressSound()
        handler()
    }

    PanelDialog {
        widget: root.friends.friendsPanel
        title: qsTr("Friends")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            dim: true
            text: qsTr("My Code: %1").arg(root.myCode)
        }
        Item {
            width: parent.width
            height: 340
            ScrollList {
                id: list
                anchors.fill: parent
                name: qsTr("Friends")
                model: root.friends.rows
                emptyText: qsTr("No friends yet. Add one with their code, or invite your contacts.")
                delegate: ItemDelegateRow {
                    required property var modelData
                    required property int index
                    width: ListView.view.width - 10
                    title: modelData.name
                    detail: modelData.nickname.length > 0 ? modelData.nickname : qsTr("Code %1").arg(modelData.code)
                    onClicked: root.press(() => root.friends.toggleRow(index, true))
                }
            }
            Spinner {
                anchors.centerIn: parent
                visible: root.friends.loadingPanel.visible && list.count === 0
            }
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Contacts")
                onClicked: root.press(root.inviteContacts)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Add Friend")
                onClicked: root.press(() => {
                    root.friends.friendsPanel.close()
                    root.adder.addFriendPanel.show()
                })
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: {
                root.friends.friendsPanel.close()
                root.closed()
            }
        }
    }

    PanelDialog {
        widget: root.friends.friendInfoPanel
        title: root.friends.friendInfoName.text
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            dim: true
            text: root.friends.friendInfoCode.text
        }
        InputBox {
            width: parent.width
            widget: root.friends.friendInfoNickname
            name: qsTr("Nickname")
            onAccepted: root.friends.saveNicknames()
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                danger: true
                text: qsTr("Remove")
                onClicked: root.press(root.friends.removeFriendClick)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Save")
                onClicked: root.press(() => {
                    root.friends.saveNicknames()
                    root.friends.friendInfoPanel.close()
                    root.friends.friendsPanel.show()
                })
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Back")
            onClicked: {
                root.friends.friendInfoPanel.close()
                root.friends.friendsPanel.show()
            }
        }
    }

    PanelDialog {
        widget: root.adder.addFriendPanel
        title: qsTr("Add a Friend")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            dim: true
            text: qsTr("Type your friend's code. They answer your request on their device.")
        }
        InputBox {
            width: parent.width
            widget: root.adder.playerIdSearch
            name: qsTr("Friend code")
            onAccepted: root.adder.findPlayer()
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Cancel")
                onClicked: root.press(root.adder.closeAddFriendPanel)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Send Request")
                onClicked: root.press(root.adder.findPlayer)
            }
        }
    }

    PanelDialog {
        widget: root.adder.friendsMessagePanel
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.adder.friendMessageText.text
        }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            accent: true
            text: qsTr("OK")
            onClicked: {
                root.adder.friendsMessagePanel.close()
                root.adder.addFriendPanel.show()
            }
        }
    }

    PanelDialog {
        widget: root.requests.dialog
        title: qsTr("Friend Request")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.requests.text.text
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("No Thanks")
                onClicked: root.press(root.requests.rejectFriend)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Accept")
                onClicked: root.press(root.requests.acceptFriend)
            }
        }
    }
}
