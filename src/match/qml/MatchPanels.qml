pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The dialogs of the match, the same in both orientations: roster, the turns' panels, errors,
// chat and its recipients, kick, rejoin, friend requests on leaving, and text-message invitations.
Item {
    id: panels
    required property var controller
    // Every button of the match clicks in the user's theme.
    function click() {
        if (panels.controller.buttonSounds)
            panels.controller.buttonSounds.buttonPressSound()
    }
    property real listHeight: 400

    RosterPanel {
        controller: panels.controller
        listHeight: panels.listHeight
    }
    TurnPanels {
        anchors.fill: parent
        controller: panels.controller
    }

    PanelDialog {
        widget: panels.controller.errorModal
        title: panels.controller.errorButton.visible ? qsTr("Not yet") : qsTr("Start now?")

        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panels.controller.errorMessage.text
        }
        ActionButton {
            width: parent.width
            visible: panels.controller.errorButton.visible
            accent: true
            text: qsTr("OK")
            onClicked: { panels.click(); panels.controller.hideError() }
        }
        RowLayout {
            width: parent.width
            visible: panels.controller.warningButtons.visible
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Wait")
                onClicked: { panels.click(); panels.controller.hideError() }
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Start")
                onClicked: { panels.click(); panels.controller.acceptWarning() }
            }
        }
    }

    ChatPanel {
        controller: panels.controller
        logHeight: Math.max(160, panels.listHeight - 60)
    }
    RecipientPanel {
        controller: panels.controller
    }

    PanelDialog {
        widget: panels.controller.kickPlayer.panel
        title: qsTr("Remove player")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panels.controller.kickPlayer.text.text
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Keep")
                onClicked: { panels.click(); panels.controller.kickPlayer.cancel() }
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                danger: true
                text: qsTr("Kick")
                onClicked: { panels.click(); panels.controller.kickPlayer.kick() }
            }
        }
    }

    PanelDialog {
        widget: panels.controller.rejoin.panel
        title: qsTr("Rejoin")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panels.controller.rejoin.text.text
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Main screen")
                onClicked: { panels.click(); panels.controller.rejoin.quit() }
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Rejoin")
                onClicked: { panels.click(); panels.controller.rejoin.rejoin() }
            }
        }
    }

    PanelDialog {
        widget: panels.controller.friendCandidates.inviteToFriends
        title: qsTr("Add friends?")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            dim: true
            text: qsTr("Tap the players you would like as friends. With none chosen, all of them are asked.")
        }
        PlayerRows {
            width: parent.width
            height: Math.min(contentHeight, panels.listHeight - 60)
            name: qsTr("Players to befriend")
            model: panels.controller.friendCandidates.candidates
            look: Theme.templates ? Theme.templates.playerRowSecond : null
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("No thanks")
                onClicked: { panels.click(); panels.controller.friendCandidates.gotoMainNoFriends() }
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Send requests")
                onClicked: { panels.click(); panels.controller.friendCandidates.sendFriendRequests() }
            }
        }
    }

    PanelDialog {
        widget: panels.controller.sms.sendSMSPanel
        title: qsTr("Invite")
        ActionButton {
            width: parent.width
            accent: true
            text: qsTr("Text a Link to This Game")
            onClicked: { panels.click(); panels.controller.sms.sendGameInvite() }
        }
        ActionButton {
            width: parent.width
            visible: panels.controller.sms.friendInvites !== null
            text: qsTr("Invite Friends")
            onClicked: { panels.click(); panels.controller.sms.inviteFriends() }
        }
        ActionButton {
            width: parent.width
            visible: panels.controller.sms.contacts !== null
            text: qsTr("Invite Contacts")
            onClicked: { panels.click(); panels.controller.sms.inviteContacts() }
        }
        ActionButton {
            width: parent.width
            visible: panels.controller.sms.offersCardBack
            text: qsTr("Send my card back")
            onClicked: { panels.click(); panels.controller.sms.sendCustomCardback() }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Cancel")
            onClicked: { panels.click(); panels.controller.sms.sendSMSPanel.close() }
        }
    }

    // The lobby's panels that invite friends and the address book's people into this game.
    Loader {
        anchors.fill: parent
        active: panels.controller.sms.panelsView.toString().length > 0
        source: panels.controller.sms.panelsView
        onLoaded: item.sms = panels.controller.sms
    }

    // The wait for a slow server: the request goes on by itself.
    PanelDialog {
        widget: panels.controller.connectionWarning
        title: qsTr("Connecting…")
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("The game server is slow to answer. Trying again…")
        }
    }
}
