import QtQuick
import Vellomar.Presentation

// The menu: settings, the shop, card backs, statistics and the help pages.
LobbyDialog {
    id: menu
    required property var c
    required property var press
    widget: c.menuPanel
    title: qsTr("Menu")
    onBack: press(c.closeMenuPanel)
    covered: c.settings.settingsPanel.visible || c.settings.confirmPanel.visible

    ActionButton {
        width: parent.width
        text: qsTr("Settings")
        onClicked: menu.press(menu.c.settings.userOptionsClick)
    }
    ActionButton {
        width: parent.width
        visible: menu.c.panels !== null
        text: qsTr("Statistics")
        onClicked: {
            menu.c.sounds.buttonPressSound()
            menu.c.statsPanelShowing()
            menu.c.menuPanel.close()
            menu.c.panels.stats.statsPanel.show()
        }
    }
    Row {
        width: parent.width
        spacing: Theme.gap
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Shop")
            onClicked: menu.press(menu.c.goToShop)
        }
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Get Chips")
            onClicked: menu.press(menu.c.getChipsClicked)
        }
    }
    ActionButton {
        width: parent.width
        text: qsTr("Design Card Backs")
        onClicked: menu.press(menu.c.customCardBacks)
    }
    Row {
        width: parent.width
        spacing: Theme.gap
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Help")
            onClicked: menu.press(menu.c.links.gotoHelpGuide)
        }
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Read Here")
            name: qsTr("Read the guide here")
            onClicked: menu.press(menu.c.links.readHelpGuide)
        }
    }
    Row {
        width: parent.width
        spacing: Theme.gap
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Web Site")
            onClicked: menu.press(menu.c.links.showMainPage)
        }
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Sponsors")
            onClicked: menu.press(menu.c.links.sponsorButtonClick)
        }
    }
    Row {
        width: parent.width
        spacing: Theme.gap
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Privacy")
            name: qsTr("Privacy policy")
            onClicked: menu.press(menu.c.links.showPrivacyPolicyPage)
        }
        ActionButton {
            width: (parent.width - Theme.gap) / 2
            text: qsTr("Terms")
            name: qsTr("Terms of use")
            onClicked: menu.press(menu.c.links.showTermsOfUsePage)
        }
    }
    ActionButton {
        width: parent.width
        accent: true
        text: qsTr("Close")
        name: qsTr("Close the menu")
        onClicked: menu.press(menu.c.closeMenuPanel)
    }
}
