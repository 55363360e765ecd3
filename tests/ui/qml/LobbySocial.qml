import QtQuick
import Vellomar.Presentation
import Vellomar.Lobby

// The social panels of the main screen over its backdrop.
Item {
    id: root
    required property var controller
    Backdrop {}
    FriendsPanel {
        anchors.fill: parent
        friends: root.controller.friends
        adder: root.controller.adder
        requests: root.controller.requests
        myCode: "VEL-4Q7K"
    }
    SearchPanel {
        anchors.fill: parent
        search: root.controller.search
    }
    GameInfoPanel {
        info: root.controller.info
        mode: root.controller.mode
        widget: root.controller.search.gameInfoModal
    }
    FriendInvitePanel {
        invites: root.controller.invites
    }
}
