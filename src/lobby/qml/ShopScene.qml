pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The chip shop: four lists of items with their pictures and prices, previews on the card (or,
// for a theme, on the shop itself), and the purchase with its confirmation and outcome.
Item {
    id: root
    required property var controller
    readonly property var c: controller
    focus: true
    Keys.onEscapePressed: if (!root.c.previewing) root.c.backToMain()

    function press(handler) {
        root.c.sounds.buttonPressSound()
        handler()
    }

    Backdrop {}

    // The preview card stands in the middle of a 9:16 frame on a wider window.
    CameraFrame {
        anchors.fill: parent
        stage: root.c.stage

        CardStageView {
            anchors.fill: parent
            stage: root.c.stage
            enabled: false // the preview card takes no touches
            visible: root.c.previewing
        }
    }

    Item {
        id: main
        anchors.fill: parent
        anchors.margins: Theme.margin
        opacity: root.c.shopPanel.visible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        RowLayout {
            id: top
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                implicitWidth: Theme.target * 2
                text: qsTr("Back")
                onClicked: root.press(root.c.backToMain)
            }
            Heading {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Shop")
            }
            Rectangle {
                implicitWidth: chips.implicitWidth + 28
                implicitHeight: Theme.target
                radius: height / 2
                color: Theme.panel
                border.color: Theme.accent
                border.width: 2
                Accessible.role: Accessible.StaticText
                Accessible.name: chips.text
                Body {
                    id: chips
                    anchors.centerIn: parent
                    wrapMode: Text.NoWrap
                    font.weight: Font.DemiBold
                    text: "\uD83E\uDE99 " + root.c.chipCount.text
                }
            }
        }

        ActionButton {
            id: filter
            anchors.top: top.bottom
            anchors.topMargin: Theme.gap
            width: parent.width
            name: qsTr("Choose a list")
            text: root.c.shopMenuSel.text + "  \u25BE"
            onClicked: root.press(root.c.showShopFilterList)
        }

        Panel {
            anchors.top: filter.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: parent.bottom
            width: parent.width
            padding: 12

            Repeater {
                model: [
                    [root.c.addOnList, root.c.addOns],
                    [root.c.themeList, root.c.themes],
                    [root.c.cardMatchList, root.c.matches],
                    [root.c.cardFlipList, root.c.flips]
                ]
                delegate: ScrollList {
                    id: shelf
                    required property var modelData
                    anchors.fill: parent
                    visible: shelf.modelData[0].visible
                    model: shelf.modelData[1]
                    spacing: 10
                    name: root.c.shopMenuSel.text
                    delegate: ShopItemCard {
                        required property var modelData
                        width: ListView.view.width - 10
                        item: modelData
                        previewLocked: root.c.previewingTheme
                        onBuy: root.press(() => root.c.confirmPurchase(modelData))
                        onPreview: root.press(() => root.c.previewShopItem(modelData))
                    }
                }
            }
        }
    }

    PanelDialog {
        widget: root.c.shopFilterDropdown
        title: qsTr("Show")
        Repeater {
            model: [[qsTr("Add-Ons"), 0], [qsTr("Themes"), 1], [qsTr("Match Animations"), 2], [qsTr("Flip Animations"), 3]]
            delegate: ActionButton {
                id: choice
                required property var modelData
                width: parent.width
                text: choice.modelData[0]
                onClicked: root.press(() => root.c.shopFilterClicked(choice.modelData[1]))
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: root.c.showShopFilterList()
        }
    }

    PanelDialog {
        widget: root.c.confirmPanel
        title: qsTr("Buy this?")
        Heading {
            level: 2
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
            text: root.c.confirmName.text
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.c.confirmCost.text
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Cancel")
                onClicked: root.c.confirmPanel.close()
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Buy")
                onClicked: root.press(root.c.yesClicked)
            }
        }
    }

    PanelDialog {
        widget: root.c.purchaseResultPanel
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.c.purcahseResultText.text
        }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            accent: true
            text: qsTr("OK")
            onClicked: root.c.purchaseResultPanel.close()
        }
    }

    PanelDialog {
        widget: root.c.connectionWarning
        title: qsTr("Connecting")
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("The server is slow to answer. Still trying...")
        }
    }
}
