import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// Customising a new game: how cards flip and leave, the back, the pace and the game's flags.
// The preview card plays on the stage behind the panels while they step aside.
Item {
    id: root
    required property var controller
    readonly property var c: controller
    readonly property string look: c.anims.state

    function press(handler) {
        c.sounds.buttonPressSound()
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
            enabled: false // the preview card takes no touches; the panels do
        }
    }

    Item {
        id: main
        anchors.fill: parent
        anchors.margins: Theme.margin
        opacity: root.look === "Leave" || root.look === "FlyOut" ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        ActionButton {
            id: back
            anchors.left: parent.left
            anchors.top: parent.top
            implicitWidth: Theme.target * 2
            widget: root.c.backButton
            onPressed: root.c.sounds.buttonPressSound()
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
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            text: qsTr("Customize")
        }

        Panel {
            anchors.top: title.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: next.top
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

                    component ChoiceRow: Item {
                        id: choice
                        required property string title
                        required property var value // the C++ Label that names the choice
                        signal chosen()
                        width: parent ? parent.width : 0
                        height: Theme.target
                        Body {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.42
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                            text: choice.title
                        }
                        ActionButton {
                            anchors.right: parent.right
                            width: parent.width * 0.55
                            height: parent.height
                            text: choice.value.text
                            name: choice.title
                            onClicked: choice.chosen()
                            contentItem: FittedText {
                                widget: choice.value
                                horizontalAlignment: Text.AlignHCenter
                                font.weight: Font.DemiBold
                            }
                        }
                    }

                    ChoiceRow {
                        title: qsTr("Flip style")
                        value: root.c.currentAnimation
                        onChosen: root.press(root.c.openFlipStyles)
                    }
                    ChoiceRow {
                        title: qsTr("Match animation")
                        value: root.c.currentMatchAnimation
                        onChosen: root.press(root.c.openMatchStyles)
                    }
                    OptionSection {
                        width: parent.width
                        title: qsTr("Speed")
                        row: root.c.gameSpeedToggles
                        sounds: root.c.sounds
                    }
                    OptionSection {
                        width: parent.width
                        title: qsTr("Time for a turn")
                        row: root.c.playerTurnToggles
                        sounds: root.c.sounds
                    }
                    YesNoSwitch {
                        width: parent.width
                        widget: root.c.privateGame
                        yesNo: root.c.privateGameYesNo
                        text: root.c.privateGame.text
                        onToggled: root.c.sounds.togglePressSound(null)
                    }
                    Body {
                        width: parent.width
                        dim: true
                        font.pixelSize: Theme.smallSize
                        text: root.c.privateGameText.text
                    }
                    YesNoSwitch {
                        width: parent.width
                        widget: root.c.myLocationOnly
                        yesNo: root.c.myLocationOnlyYesNo
                        text: root.c.myLocationOnly.text
                        onToggled: root.c.sounds.togglePressSound(null)
                    }
                    YesNoSwitch {
                        width: parent.width
                        widget: root.c.numberCardBacks
                        yesNo: root.c.numberCardBacksYesNo
                        text: root.c.numberCardBacks.text
                        onToggled: root.c.sounds.togglePressSound(null)
                    }
                    YesNoSwitch {
                        width: parent.width
                        widget: root.c.playerCountIncCreator
                        yesNo: root.c.playerCountIncCreatorYesNo
                        text: root.c.playerCountIncCreator.text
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
                        Body {
                            anchors.right: backButton.left
                            anchors.rightMargin: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.45
                            horizontalAlignment: Text.AlignRight
                            visible: root.c.cardBackText.visible
                            dim: true
                            font.pixelSize: Theme.smallSize
                            text: root.c.cardBackText.text
                        }
                        ActionButton {
                            anchors.right: backButton.left
                            anchors.rightMargin: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !root.c.cardBackText.visible
                            implicitWidth: Theme.target * 2
                            text: qsTr("Try next")
                            name: qsTr("Try the next card back")
                            onClicked: root.press(root.c.cycleCardClick)
                        }
                        CardBackButton {
                            id: backButton
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            image: root.c.cardBackImage
                            onClicked: root.press(root.c.openCardBacks)
                        }
                    }
                }
            }
        }

        ActionButton {
            id: next
            anchors.bottom: parent.bottom
            width: parent.width
            accent: true
            text: qsTr("Next")
            onClicked: root.press(root.c.saveOptionsClick)
        }
    }

    // The choice panels sit low, so that the preview card shows above them.
    ChoicePanel {
        title: qsTr("Flip style")
        row: root.c.animToggles
        sounds: root.c.sounds
        widget: root.c.cardFlipPanel
        onConfirm: root.c.selectAnimation()
    }
    ChoicePanel {
        title: qsTr("Match animation")
        row: root.c.matchToggles
        sounds: root.c.sounds
        widget: root.c.cardMatchPanel
        onConfirm: root.c.selectMatchAnim()
    }
    CardBackPanel {
        picker: root.c.cardBacks
        sounds: root.c.sounds
        onChoose: root.c.selectCardBack()
    }
    PanelDialog {
        widget: root.c.privateGamePopup
        title: qsTr("Private game")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.c.privateGameText.text
        }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            accent: true
            text: qsTr("OK")
            onClicked: root.press(root.c.privateGamePopup.close)
        }
    }
}
