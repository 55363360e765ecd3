pragma ComponentBehavior: Bound

import QtQuick
import Vellomar.Presentation

// Every dialog of the main screen. Each one shows while its C++ dialog is shown, dims what lies
// behind it, and has a way out that Escape takes too.
Item {
    id: dialogs
    required property var c
    required property var press
    anchors.fill: parent
    readonly property bool messageUp: c.accounts.errorPanel.visible
    readonly property var panels: c.panels

    MainMenu { c: dialogs.c; press: dialogs.press; inFront: !dialogs.messageUp }

    // The statistics fill the screen over the backdrop; Back returns to the menu.
    Item {
        anchors.fill: parent
        visible: dialogs.panels !== null && dialogs.panels.stats.statsPanel.visible
        Backdrop {}
        StatsPanel {
            anchors.fill: parent
            stats: dialogs.panels ? dialogs.panels.stats : null
            sounds: dialogs.c.sounds
            focus: visible
            onBack: {
                dialogs.panels.stats.statsPanel.close()
                dialogs.c.menuPanel.show()
            }
        }
    }
    SettingsPanel { c: dialogs.c; press: dialogs.press; inFront: !dialogs.messageUp && !dialogs.c.settings.confirmPanel.visible }
    CreateGameDialog { c: dialogs.c; press: dialogs.press; inFront: !dialogs.messageUp }
    CreateGameDialog { c: dialogs.c; press: dialogs.press; inFront: !dialogs.messageUp; sciFi: true }
    JoinGameDialog { c: dialogs.c; press: dialogs.press; inFront: !dialogs.messageUp }

    // The friends panel: its lists and requests come from the friends panels.
    LobbyDialog {
        widget: dialogs.c.friendsPanel
        title: qsTr("Friends")
        inFront: !dialogs.messageUp
        onBack: dialogs.press(dialogs.c.leaveFriendsPanel)
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 22
            font.family: Theme.headingFont
            color: Theme.accent
            text: dialogs.c.myFriendCodeText.text
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            dim: true
            text: qsTr("Give your code to a friend, so that they can add you.")
        }
        ScrollList {
            width: parent.width
            height: 260
            name: qsTr("Friends")
            model: dialogs.panels ? dialogs.panels.friends.rows : []
            emptyText: qsTr("No friends yet. Add one with their code.")
            delegate: ItemDelegateRow {
                id: friendRow
                required property var modelData
                required property int index
                width: ListView.view.width - 10
                look: Theme.templates ? Theme.templates.mainFriendRow : null
                title: friendRow.modelData.name
                detail: friendRow.modelData.nickname.length > 0 ? friendRow.modelData.nickname
                                                                : qsTr("Code %1").arg(friendRow.modelData.code)
                onClicked: {
                    dialogs.c.sounds.buttonPressSound()
                    dialogs.panels.friends.toggleRow(friendRow.index, true)
                }
            }
        }
        ActionButton {
            width: parent.width
            accent: true
            visible: dialogs.panels !== null
            text: qsTr("Add Friend")
            onClicked: {
                dialogs.c.sounds.buttonPressSound()
                dialogs.panels.adder.clearAddFriendText()
                dialogs.panels.adder.openAddFriend()
            }
        }
        ActionButton {
            width: parent.width
            visible: dialogs.panels !== null
            text: qsTr("Invite from Contacts")
            onClicked: {
                dialogs.c.sounds.buttonPressSound()
                dialogs.panels.contacts.contactsPanel.show()
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: dialogs.press(dialogs.c.leaveFriendsPanel)
        }
    }
    ContactsPanel {
        visible: dialogs.panels !== null && dialogs.panels.contacts.contactsPanel.visible
        contacts: dialogs.panels ? dialogs.panels.contacts : null
        sounds: dialogs.c.sounds
        inFront: !dialogs.messageUp
    }
    FriendsPanel {
        anchors.fill: parent
        visible: dialogs.panels !== null
        friends: dialogs.panels ? dialogs.panels.friends : null
        adder: dialogs.panels ? dialogs.panels.adder : null
        requests: dialogs.panels ? dialogs.panels.requests : null
        confirm: dialogs.c.settings
        sounds: dialogs.c.sounds
    }

    // The user's unfinished game, offered when the screen opens.
    GameInfoPanel {
        visible: dialogs.panels !== null && dialogs.panels.resume.inProgressPanel.visible
        widget: dialogs.panels ? dialogs.panels.resume.inProgressPanel : null
        info: dialogs.panels ? dialogs.panels.inProgress : null
        mode: "rejoin"
        sounds: dialogs.c.sounds
    }

    // A wait that has no dialog of its own: the device location starting again.
    LobbyDialog {
        widget: dialogs.c.newGame.loadingPanel
        inFront: false
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Finding where you are…")
        }
    }

    LobbyDialog {
        widget: dialogs.c.invitations.gameInvitePanel
        title: qsTr("You're Invited")
        inFront: !dialogs.messageUp && !(dialogs.panels && dialogs.panels.invitation.errorPanel.visible)
        onBack: dialogs.press(dialogs.panels.invitation.laterJoinGame)
        Heading {
            width: parent.width
            level: 2
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
            text: dialogs.c.invitations.invitedGameName.length > 0 ? dialogs.c.invitations.invitedGameName
                                                                  : qsTr("A new game")
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: dialogs.c.invitations.invitedBy.length > 0
            text: qsTr("%1 asks you to play.").arg(dialogs.c.invitations.invitedBy)
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: dialogs.panels !== null
            text: dialogs.panels ? dialogs.panels.invitation.cardCount.text + " · " + dialogs.panels.invitation.playerCount.text : ""
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: dialogs.panels !== null && !dialogs.panels.invitation.buttons.visible
            text: qsTr("Joining")
        }
        Row {
            width: parent.width
            spacing: Theme.gap
            visible: dialogs.panels !== null && dialogs.panels.invitation.buttons.visible
            ActionButton {
                width: (parent.width - Theme.gap) / 2
                text: qsTr("Decline")
                onClicked: dialogs.press(dialogs.panels.invitation.declineJoinGame)
            }
            ActionButton {
                width: (parent.width - Theme.gap) / 2
                accent: true
                text: qsTr("Join")
                onClicked: dialogs.press(dialogs.panels.invitation.joinGame)
            }
        }
        ActionButton {
            width: parent.width
            visible: dialogs.panels !== null && dialogs.panels.invitation.buttons.visible
            text: qsTr("Later")
            onClicked: dialogs.press(dialogs.panels.invitation.laterJoinGame)
        }
    }
    // Why a join from the invitation failed; the invitation stays for another try.
    LobbyDialog {
        widget: dialogs.panels ? dialogs.panels.invitation.errorPanel : null
        inFront: !dialogs.messageUp
        onBack: dialogs.press(dialogs.panels.invitation.errorPanel.close)
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: dialogs.panels ? dialogs.panels.invitation.errorText.text : ""
        }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            accent: true
            text: qsTr("OK")
            onClicked: dialogs.press(dialogs.panels.invitation.errorPanel.close)
        }
    }

    LobbyDialog {
        widget: dialogs.c.getChipsPanel
        title: qsTr("Get Chips")
        inFront: !dialogs.messageUp
        onBack: dialogs.press(dialogs.c.closeChipsPanel)
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Chips buy colour themes, flip styles and match effects in the shop. They are kept with your account.")
        }
        ActionButton {
            width: parent.width
            accent: true
            text: qsTr("Go to the Shop")
            onClicked: dialogs.press(dialogs.c.goToShop)
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: dialogs.press(dialogs.c.closeChipsPanel)
        }
    }

    LobbyDialog {
        widget: dialogs.c.customCardsNoAccountPanel
        title: qsTr("Your Own Card Backs")
        inFront: !dialogs.messageUp
        onBack: dialogs.press(dialogs.c.closeNoAccountPanel)
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Designing card backs needs an account, so that your designs are kept. Create one from the account button, then come back.")
        }
        Row {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                width: (parent.width - Theme.gap) / 2
                text: qsTr("Watch How")
                name: qsTr("Watch how to design card backs")
                onClicked: dialogs.press(dialogs.c.links.showCustomizeHelpVideo)
            }
            ActionButton {
                width: (parent.width - Theme.gap) / 2
                text: qsTr("Ideas")
                name: qsTr("Ideas for card backs")
                onClicked: dialogs.press(dialogs.c.links.customizeButtonClick)
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: dialogs.press(dialogs.c.closeNoAccountPanel)
        }
    }

    LobbyDialog {
        widget: dialogs.c.review.reviewCheckPanel
        title: qsTr("Enjoying Vellomar?")
        inFront: !dialogs.messageUp
        onBack: dialogs.press(dialogs.c.review.reviewCheckNoClick)
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("You have played three games. Would you rate the game, or tell us what to make better?")
        }
        ActionButton {
            width: parent.width
            accent: true
            text: qsTr("Rate the Game")
            onClicked: dialogs.press(dialogs.c.review.reviewCheckYesClick)
        }
        ActionButton {
            width: parent.width
            text: qsTr("Tell Us")
            onClicked: dialogs.press(dialogs.c.review.writeReviewClick)
        }
        ActionButton {
            width: parent.width
            text: qsTr("Not Now")
            onClicked: dialogs.press(dialogs.c.review.reviewCheckNoClick)
        }
    }

    LobbyDialog {
        widget: dialogs.c.review.negativeReviewPanel
        title: qsTr("Tell Us")
        inFront: !dialogs.messageUp
        onBack: dialogs.c.review.negativeReviewPanel.close()
        InputBox {
            width: parent.width
            widget: dialogs.c.review.negativeReviewTyped
            name: qsTr("Your review")
            onAccepted: dialogs.press(dialogs.c.review.submitReview)
        }
        ActionButton {
            width: parent.width
            accent: true
            text: qsTr("Send")
            onClicked: dialogs.press(dialogs.c.review.submitReview)
        }
        ActionButton {
            width: parent.width
            text: qsTr("Cancel")
            onClicked: {
                dialogs.c.sounds.buttonPressSound()
                dialogs.c.review.negativeReviewPanel.close()
            }
        }
    }

    LobbyDialog {
        widget: dialogs.c.settings.confirmPanel
        // It asks before a friend goes, over that friend's information, or before settings are left.
        title: dialogs.panels && dialogs.panels.friends.friendInfoPanel.visible ? qsTr("Remove Friend?")
                                                                                 : qsTr("Save Settings?")
        inFront: !dialogs.messageUp
        onBack: dialogs.press(dialogs.c.settings.confirmNoClick)
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: dialogs.c.settings.confirmText.text
        }
        Row {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                width: (parent.width - Theme.gap) / 2
                text: qsTr("No")
                onClicked: dialogs.press(dialogs.c.settings.confirmNoClick)
            }
            ActionButton {
                width: (parent.width - Theme.gap) / 2
                accent: true
                text: qsTr("Yes")
                onClicked: dialogs.press(dialogs.c.settings.confirmYesClick)
            }
        }
    }

    // The wait for a slow server: the request goes on by itself.
    LobbyDialog {
        widget: dialogs.c.connectionWarning
        title: qsTr("Connecting…")
        inFront: false
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("The game server is slow to answer. Trying again…")
        }
    }

    WebPage { c: dialogs.c }
    DocumentPanel { links: dialogs.c.links; inFront: !dialogs.messageUp }

    // The account dialogs, and the messages above everything else.
    AccountDialogs {
        anchors.fill: parent
        accounts: dialogs.c.accounts
        onTermsOfUse: dialogs.c.links.showTermsOfUsePage()
    }
}
