import QtQuick
import Vellomar.Presentation

// Every dialog of the main screen. Each one shows while its C++ dialog is shown, dims what lies
// behind it, and has a way out that Escape takes too.
Item {
    id: dialogs
    required property var c
    required property var press
    anchors.fill: parent
    readonly property bool messageUp: c.errorPanel.visible

    MainMenu { c: dialogs.c; press: dialogs.press; inFront: !dialogs.messageUp }
    SettingsPanel { c: dialogs.c; press: dialogs.press; inFront: !dialogs.messageUp && !dialogs.c.settings.confirmPanel.visible }
    CreateGameDialog { c: dialogs.c; press: dialogs.press; inFront: !dialogs.messageUp }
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
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: dialogs.press(dialogs.c.leaveFriendsPanel)
        }
    }

    // The game search: its list comes from the search panel.
    LobbyDialog {
        widget: dialogs.c.newGame.searchGamesPanel
        title: qsTr("Find a Game")
        inFront: !dialogs.messageUp
        onBack: dialogs.press(dialogs.c.newGame.closeSearchGamesPanel)
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: dialogs.c.newGame.loadingPanel.visible
            text: qsTr("Looking for games…")
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: dialogs.press(dialogs.c.newGame.closeSearchGamesPanel)
        }
    }

    // A wait that has no dialog of its own: the device location starting again.
    LobbyDialog {
        widget: dialogs.c.newGame.loadingPanel
        visible: widget.visible && !dialogs.c.newGame.searchGamesPanel.visible
        inFront: false
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Finding where you are…")
        }
    }

    LobbyDialog {
        widget: dialogs.c.invitations.gameInvitePanel
        title: qsTr("You're Invited")
        inFront: !dialogs.messageUp
        onBack: dialogs.c.invitations.gameInvitePanel.close()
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
        ActionButton {
            width: parent.width
            text: qsTr("Later")
            onClicked: {
                dialogs.c.sounds.buttonPressSound()
                dialogs.c.invitations.gameInvitePanel.close()
            }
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
        title: qsTr("Save Settings?")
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

    // Messages above everything else.
    LobbyDialog {
        widget: dialogs.c.errorPanel
        onBack: dialogs.press(dialogs.c.closeErrorPanel)
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: dialogs.c.errorText.text
            Accessible.name: text
        }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            accent: true
            text: qsTr("OK")
            onClicked: dialogs.press(dialogs.c.closeErrorPanel)
        }
    }
}
