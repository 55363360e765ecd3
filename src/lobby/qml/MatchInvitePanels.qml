import QtQuick

// The invitation panels that the match borrows from the lobby: friends from the friend list, and
// the address book's people by text message, into the game being played.
Item {
    id: root
    property var sms: null

    FriendInvitePanel {
        invites: root.sms.friendInvites
    }
    ContactsPanel {
        contacts: root.sms.contacts
        invite: true
    }
}
