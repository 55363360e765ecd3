import QtQuick
import Vellomar.Presentation

// The account dialogs of the main screen: the welcome, the first-run name entry, the login
// dialog (also the account suggestion), account creation, the password change, the forgotten
// password, the signed-in dialog, the access-password box and the error panel above them all.
// `accounts` is the C++ Accounts controller; `onTermsOfUse` opens the terms (the screen's web
// link, which also ticks the toggle).
Item {
    id: root
    required property var accounts
    signal termsOfUse()

    PanelDialog {
        widget: root.accounts.welcomeText
        title: qsTr("Welcome to Vellomar")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Your pictures. Your memory.\nTurn two cards, find the pairs, and play your friends with photos of your own.")
        }
    }

    PanelDialog {
        widget: root.accounts.userNameSelModal
        title: qsTr("What should we call you?")
        Body {
            width: parent.width
            dim: true
            text: qsTr("Other players see this name at the table. You can change it later in the settings.")
        }
        InputBox {
            width: parent.width
            widget: root.accounts.playerName
            name: qsTr("Your name")
            focus: true
            onAccepted: root.accounts.savePlayerData()
        }
        YesNoSwitch {
            width: parent.width
            widget: root.accounts.termsOfUseToggle
            text: widget.text
        }
        LinkButton {
            text: qsTr("Read the Terms of Use")
            onClicked: root.termsOfUse()
        }
        ActionButton {
            width: parent.width
            accent: true
            text: qsTr("Let's play")
            onClicked: root.accounts.savePlayerData()
        }
    }

    PanelDialog {
        widget: root.accounts.settingsPasswordPanel
        title: qsTr("Log in")
        Body {
            width: parent.width
            dim: true
            text: qsTr("An account is optional. It keeps your chips and card backs safe and lets you play on another device.")
        }
        InputBox {
            width: parent.width
            widget: root.accounts.sponsorUsername
            name: qsTr("Email")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        }
        InputBox {
            width: parent.width
            widget: root.accounts.sponsorPassword
            name: qsTr("Password")
            onAccepted: root.accounts.SponsorLogin()
        }
        ActionButton {
            width: parent.width
            accent: true
            text: qsTr("Log in")
            onClicked: root.accounts.SponsorLogin()
        }
        Row {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                width: (parent.width - parent.spacing) / 2
                text: qsTr("Create account")
                onClicked: root.accounts.ShowCreateAccountPanel()
            }
            ActionButton {
                width: (parent.width - parent.spacing) / 2
                text: qsTr("Not now")
                onClicked: root.accounts.closeLoginPanel()
            }
        }
        LinkButton {
            text: qsTr("Forgot your password?")
            onClicked: root.accounts.showForgotPasswordPanel()
        }
    }

    PanelDialog {
        widget: root.accounts.createAccountPanel
        title: qsTr("Create an Account")
        InputBox { width: parent.width; widget: root.accounts.em1; name: qsTr("Email") }
        InputBox { width: parent.width; widget: root.accounts.em2; name: qsTr("Email again") }
        InputBox { width: parent.width; widget: root.accounts.pass1; name: qsTr("Password") }
        InputBox {
            width: parent.width
            widget: root.accounts.pass2
            name: qsTr("Password again")
            onAccepted: root.accounts.createAccount()
        }
        Body {
            width: parent.width
            dim: true
            font.pixelSize: Theme.smallSize
            text: qsTr("At least 8 characters, with a number, a lowercase and an uppercase letter.")
        }
        Row {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                width: (parent.width - parent.spacing) / 2
                text: qsTr("Back")
                onClicked: root.accounts.closeCreateAccountPanel()
            }
            ActionButton {
                width: (parent.width - parent.spacing) / 2
                accent: true
                text: qsTr("Create")
                onClicked: root.accounts.createAccount()
            }
        }
    }

    PanelDialog {
        widget: root.accounts.changePasswordPanel
        title: qsTr("Change Password")
        InputBox { width: parent.width; widget: root.accounts.opw1; name: qsTr("Old password") }
        InputBox { width: parent.width; widget: root.accounts.npw1; name: qsTr("New password") }
        InputBox {
            width: parent.width
            widget: root.accounts.npw2
            name: qsTr("New password again")
            onAccepted: root.accounts.changePassword()
        }
        Row {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                width: (parent.width - parent.spacing) / 2
                text: qsTr("Cancel")
                onClicked: root.accounts.closeChangePasswordPanel()
            }
            ActionButton {
                width: (parent.width - parent.spacing) / 2
                accent: true
                text: qsTr("Change")
                onClicked: root.accounts.changePassword()
            }
        }
    }

    PanelDialog {
        widget: root.accounts.forgotPassPanel
        title: qsTr("Forgot Password")
        Body {
            width: parent.width
            dim: true
            text: qsTr("We will send a new password to the email of your account.")
        }
        InputBox {
            width: parent.width
            widget: root.accounts.forgotPassEmail
            name: qsTr("Email")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onAccepted: root.accounts.forgotPassword()
        }
        Row {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                width: (parent.width - parent.spacing) / 2
                text: qsTr("Back")
                onClicked: root.accounts.closeForgotPasswordPanel()
            }
            ActionButton {
                width: (parent.width - parent.spacing) / 2
                accent: true
                text: qsTr("Send")
                onClicked: root.accounts.forgotPassword()
            }
        }
    }

    PanelDialog {
        widget: root.accounts.loggedInAs
        title: qsTr("Your Account")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 2
            text: root.accounts.loggedInAsName.text
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            dim: true
            elide: Text.ElideMiddle
            text: root.accounts.loggedInAsEmail.text
        }
        ActionButton {
            width: parent.width
            text: qsTr("Change password")
            onClicked: {
                root.accounts.closeLoggedInAsPanel()
                root.accounts.ShowChangePasswordPanel()
            }
        }
        ActionButton {
            width: parent.width
            accent: true
            text: qsTr("Done")
            onClicked: root.accounts.closeLoggedInAsPanel()
        }
    }

    PanelDialog {
        widget: root.accounts.passBox
        title: qsTr("Access Password")
        InputBox {
            width: parent.width
            widget: root.accounts.password
            name: qsTr("Access password")
            onAccepted: root.accounts.checkPassword()
        }
        ActionButton {
            width: parent.width
            accent: true
            text: qsTr("Enter")
            onClicked: root.accounts.checkPassword()
        }
    }

    // Above every other dialog of the screen: the message of whatever the user just did.
    PanelDialog {
        widget: root.accounts.errorPanel
        z: 100
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.accounts.errorText.text
        }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            accent: true
            text: qsTr("OK")
            focus: true
            onClicked: root.accounts.closeErrorPanel()
        }
    }
}
