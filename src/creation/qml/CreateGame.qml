import QtQuick
import QtQuick.Controls.Basic as T
import QtQuick.Layouts
import Vellomar.Presentation

// The new-game options: cards, players, teams, the picture rules and the card back.
Item {
    id: root
    required property var controller
    readonly property var c: controller
    readonly property string leaving: c.anims.state
    focus: true
    Keys.onEscapePressed: if (root.c.showingMain) root.c.backClick()

    function press(handler) {
        c.sounds.buttonPressSound()
        handler()
    }

    Backdrop {}

    Item {
        id: main
        anchors.fill: parent
        anchors.margins: Theme.margin
        opacity: root.leaving === "Leave" || root.leaving === "FlyOut" ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        ActionButton {
            id: back
            anchors.left: parent.left
            anchors.top: parent.top
            implicitWidth: Theme.target * 2
            text: qsTr("Back")
            onClicked: root.press(root.c.backClick)
        }
        Heading {
            id: title
            anchors.top: parent.top
            anchors.left: back.right
            anchors.right: parent.right
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: back.width + Theme.gap
            height: Theme.target
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("New Game")
        }

        Panel {
            id: options
            anchors.top: title.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: buttons.top
            anchors.bottomMargin: Theme.gap
            width: parent.width
            padding: 18

            Flickable {
                id: scroller
                anchors.fill: parent
                contentHeight: column.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // In a wide window the options run below the fold: the bar stands in the
                // panel's margin and says so.
                T.ScrollBar.vertical: T.ScrollBar {
                    parent: scroller.parent
                    anchors.top: scroller.top
                    anchors.bottom: scroller.bottom
                    anchors.left: scroller.right
                    anchors.leftMargin: 5
                    policy: scroller.contentHeight > scroller.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
                    contentItem: Rectangle {
                        implicitWidth: 6
                        radius: 3
                        color: Theme.edge
                    }
                }

                Column {
                    id: column
                    width: parent.width
                    spacing: 10

                    OptionSection {
                        width: parent.width
                        title: qsTr("Cards")
                        row: root.c.numCardToggles
                        sounds: root.c.sounds
                    }
                    OptionSection {
                        width: parent.width
                        title: qsTr("Players")
                        row: root.c.numPlayerToggles
                        columns: 6
                        sounds: root.c.sounds
                    }
                    OptionSection {
                        width: parent.width
                        title: qsTr("Teams")
                        row: root.c.numTeamsToggles
                        columns: 5
                        sounds: root.c.sounds
                    }
                    YesNoSwitch {
                        width: parent.width
                        widget: root.c.picsReq
                        yesNo: root.c.picsReqYesNo
                        text: root.c.picsReq.text
                        onToggled: root.c.sounds.togglePressSound(null)
                    }
                    YesNoSwitch {
                        width: parent.width
                        widget: root.c.descReq
                        yesNo: root.c.descReqYesNo
                        text: root.c.descReq.text
                        opacity: root.c.descReqBox.interactable ? 1 : 0.2
                        onToggled: root.c.sounds.togglePressSound(null)
                    }
                    YesNoSwitch {
                        width: parent.width
                        widget: root.c.onlyCreator
                        yesNo: root.c.onlyCreatorYesNo
                        text: root.c.onlyCreator.text
                        opacity: root.c.onlyCreatorBox.interactable ? 1 : 0.2
                        onToggled: root.c.sounds.togglePressSound(null)
                    }
                    YesNoSwitch {
                        width: parent.width
                        widget: root.c.extraTurn
                        yesNo: root.c.extraTurnYesNo
                        text: root.c.extraTurn.text
                        onToggled: root.c.sounds.togglePressSound(null)
                    }
                    Item {
                        width: parent.width
                        height: 84
                        Body {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Card back")
                        }
                        CardBackButton {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            image: root.c.cardBackImage
                            onClicked: root.press(root.c.openCardBacks)
                        }
                    }
                }
            }
        }

        RowLayout {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Customize")
                onClicked: root.press(root.c.StartCustomizationGame)
            }
            ActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1.4
                accent: true
                text: qsTr("Next")
                onClicked: root.press(root.c.saveClick)
            }
        }
    }

    // The fade to the main screen.
    Rectangle {
        anchors.fill: parent
        color: Theme.backdropBottom
        opacity: root.c.fadePanel.state === "Back" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 600 } }
    }

    CardBackPanel {
        picker: root.c.cardBacks
        sounds: root.c.sounds
        onChoose: root.c.selectCardBack()
    }
}
