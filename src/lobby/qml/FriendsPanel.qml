pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The dialogs that open from the main screen's friends panel: a friend's information and
// nickname, adding a friend by code, the result of a request, and an incoming friend request.
// Each takes the friends panel's place, and its way out leads back there.
Item {
    id: root
    required property var friends   // MainScreenFriendList
    required property var adder     // AddFriend
    required property var requests  // FriendRequestProcessor
    required property var confirm   // MainSettings, whose confirm dialog asks before a friend goes
    property var sounds: null

    function press(handler) {
        if (root.sounds)
            root.sounds.buttonPressSound()
        handler()
    }

    LobbyDialog {
        widget: root.friends.friendInfoPanel
        title: root.friends.friendInfoName.text
        inFront: !root.confirm.confirmPanel.visible
        onBack: root.press(root.friends.closeFriendInfo)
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
            onAccepted: root.press(() => {
                root.friends.saveNicknames()
                root.friends.closeFriendInfo()
            })
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                danger: true
                text: qsTr("Remove")
                onClicked: root.press(() => root.confirm.openConfirmPanel(1))
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Save")
                onClicked: root.press(() => {
                    root.friends.saveNicknames()
                    root.friends.closeFriendInfo()
                })
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Back")
            onClicked: root.press(root.friends.closeFriendInfo)
        }
    }

    LobbyDialog {
        widget: root.adder.addFriendPanel
        title: qsTr("Add a Friend")
        onBack: root.press(root.adder.closeAddFriend)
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
                onClicked: root.press(root.adder.closeAddFriend)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Send Request")
                onClicked: root.press(root.adder.findPlayer)
            }
        }
    }

    LobbyDialog {
        widget: root.adder.friendsMessagePanel
        onBack: root.press(root.adder.closeMessage)
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.adder.friendMessageText.text
        }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            accent: true
            text: qsTr("OK")
            onClicked: root.press(root.adder.closeMessage)
        }
    }

    LobbyDialog {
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
