pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The picture screen: a column of slots, each a picture with its caption, filled from the
// gallery, the camera or a file; saved sets; and Next into the game.
Item {
    id: root
    required property var controller
    readonly property var c: controller
    readonly property var sets: c.sets
    readonly property bool leaving: c.anims.state === "Leave"
    focus: true
    onWidthChanged: if (c) c.setScreenSize(width, height)
    onHeightChanged: if (c) c.setScreenSize(width, height)
    Component.onCompleted: c.setScreenSize(width, height)

    function press(handler) {
        c.sounds.buttonPressSound()
        handler()
    }

    Backdrop {}

    Item {
        id: main
        anchors.fill: parent
        anchors.margins: Theme.margin
        opacity: root.leaving || !root.c.imagePanel.visible ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        ActionButton {
            id: back
            anchors.left: parent.left
            anchors.top: parent.top
            implicitWidth: Theme.target * 2
            text: qsTr("Back")
            onClicked: root.press(root.c.back)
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
            text: qsTr("Pictures")
        }

        InputBox {
            id: gameName
            anchors.top: title.bottom
            anchors.topMargin: Theme.gap
            width: parent.width
            widget: root.c.gameName
            name: qsTr("Game name")
            placeholderText: qsTr("Game name")
        }

        // The sources and the saved sets serve the slots; a game that asks for no pictures shows
        // none of them. The room they take does not follow `visible`, which also turns false while
        // the screen hides behind a dialog: the slots come back where the player left them.
        RowLayout {
            id: sources
            anchors.top: gameName.bottom
            anchors.topMargin: Theme.gap
            width: parent.width
            height: slotList.count > 0 ? Math.max(camera.implicitHeight, openFile.implicitHeight) : 0
            visible: slotList.count > 0
            spacing: Theme.gap
            YesNoSwitch {
                id: camera
                Layout.fillWidth: true
                widget: root.c.captions.cameraButton
                enabled: root.c.captions.cameraAvailable
                text: root.c.captions.cameraAvailable ? qsTr("Use the camera") : qsTr("No camera found")
                name: qsTr("Use the camera")
                onToggled: root.c.sounds.togglePressSound(null)
            }
            ActionButton {
                id: openFile
                text: qsTr("Open file")
                onClicked: root.press(root.c.captions.SelectDesktopImage)
            }
        }

        // The hint keeps its room when it goes (at the first tap on a slot): the slots stay where
        // the player sees them, and the next tap lands on the row aimed at.
        Item {
            id: hint
            anchors.top: sources.bottom
            anchors.topMargin: 6
            width: parent.width
            height: slotList.count > 0 ? hintText.implicitHeight : 0
            Body {
                id: hintText
                width: parent.width
                visible: root.c.tutorialPanel.visible && slotList.count > 0
                dim: true
                font.pixelSize: Theme.smallSize
                text: qsTr("Tap an empty slot to pick several pictures at once; tap a caption to change it.")
            }
        }

        Panel {
            id: slotsPanel
            anchors.top: hint.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: buttons.top
            anchors.bottomMargin: Theme.gap
            width: parent.width
            padding: 12

            ScrollList {
                id: slotList
                anchors.fill: parent
                name: qsTr("Picture slots")
                spacing: 10
                model: root.c.picButtons
                emptyText: qsTr("This game needs no pictures from you. Press Next to go on.")
                delegate: SlotRow {
                    required property var modelData
                    width: slotList.width - 12
                    slot: modelData
                    captions: root.c.descriptions
                    sounds: root.c.sounds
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
                visible: slotList.count > 0
                text: qsTr("Save set")
                onClicked: root.sets.showSavePresetPanel()
            }
            ActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: slotList.count > 0
                text: qsTr("Load set")
                onClicked: root.sets.loadImages()
            }
            ActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1.3
                accent: true
                text: qsTr("Next")
                onClicked: root.press(root.c.GotoNext)
            }
        }
    }

    Body {
        anchors.centerIn: parent
        visible: root.c.returnToMainText.visible
        text: root.c.returnToMainText.text
    }

    // The picture just picked, with its caption.
    PanelDialog {
        id: captionPanel
        widget: root.c.captions.selectImagePanel
        title: root.c.descriptions ? qsTr("Caption this picture") : qsTr("Use this picture?")
        onOpened: if (caption.visible) caption.forceActiveFocus()

        Image {
            width: parent.width
            height: Math.min(360, captionPanel.roomHeight - 380)
            source: root.c.captions.selectedImage.source
            fillMode: Image.PreserveAspectFit
            asynchronous: false
            cache: false
            Accessible.name: qsTr("Picked picture")
            Accessible.role: Accessible.Graphic
        }
        InputBox {
            id: caption
            width: parent.width
            visible: root.c.captions.captionPart.visible
            widget: root.c.captions.captionField
            name: qsTr("Caption")
            placeholderText: root.c.captions.captionPlaceholder.text
            placeholderTextColor: root.c.captions.captionPlaceholder.color.r > 0.5 ? Theme.danger : Theme.textDim
            onAccepted: root.press(root.c.captions.applySelectedImageToThumb)
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Skip")
                name: qsTr("Skip picture")
                onClicked: root.press(root.c.captions.cancelSelectImagePanel)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("OK")
                name: qsTr("Use picture")
                onClicked: root.press(root.c.captions.applySelectedImageToThumb)
            }
        }
    }

    PanelDialog {
        widget: root.c.captions.cameraPanel
        title: qsTr("Camera")
        Loader {
            width: parent.width
            height: 420
            active: root.c.captions.cameraPanel.visible
            source: "CameraView.qml"
            onLoaded: item.controller = root.c.captions
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Cancel")
                name: qsTr("Cancel photo")
                onClicked: root.press(root.c.captions.cancelCamera)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Take photo")
                onClicked: root.press(root.c.captions.shutter)
            }
        }
    }

    // While the pictures go: the spinner on the please-wait image, where a theme gave it one.
    PanelDialog {
        widget: root.c.pleaseWaitPanel
        title: qsTr("Setting up the game")
        Item {
            id: wait
            readonly property var look: Theme.templates ? Theme.templates.pleaseWait : null
            readonly property bool dressed: !!wait.look && wait.look.source.length > 0
            width: parent.width
            height: sending.implicitHeight + (wait.dressed ? 2 * Theme.margin : 0)
            Image {
                anchors.fill: parent
                visible: wait.dressed
                source: wait.dressed ? Theme.templateImage(wait.look) : ""
                sourceSize.width: width * Theme.spriteScale
                sourceSize.height: height * Theme.spriteScale
                smooth: true
            }
            Spinner {
                id: sending
                anchors.centerIn: parent
                text: qsTr("Sending your pictures…")
            }
        }
    }

    PanelDialog {
        widget: root.c.connectionWarning
        title: qsTr("Still connecting")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("The server is slow to answer. The game keeps trying.")
        }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Hide")
            name: qsTr("Hide connection notice")
            onClicked: root.c.connectionWarning.close()
        }
    }

    PanelDialog {
        id: confirm
        readonly property bool noSlots: root.c.picButtons.length === 0
        widget: root.c.confirmPanel
        title: noSlots ? qsTr("Ready to play") : qsTr("No pictures yet")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: confirm.noSlots ? qsTr("This game takes no pictures from you.")
                : qsTr("You have not added any pictures. The game plays with the others' pictures and card faces.")
        }
        ColumnLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                visible: !confirm.noSlots
                accent: true
                text: qsTr("Add pictures")
                onClicked: root.press(root.c.confirmPanel.close)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: confirm.noSlots
                text: confirm.noSlots ? qsTr("Go on") : qsTr("Go on without pictures")
                onClicked: root.press(root.c.jumpToVazaRezu)
            }
        }
    }

    NoticeDialog {
        widget: root.c.captions.cantReadFiles
        title: qsTr("Picture not readable")
        message: qsTr("This file cannot be read as a picture. It may be damaged, empty or too large.")
        sounds: root.c.sounds
    }
    NoticeDialog {
        widget: root.c.errorPanel
        title: qsTr("Something went wrong")
        message: root.c.errorText.text
        sounds: root.c.sounds
    }
    NoticeDialog {
        widget: root.c.permissionWarningApple
        title: qsTr("Access to your pictures")
        message: qsTr("The game needs your permission to read your pictures. Allow it in the settings of your device, then pick them again.")
        sounds: root.c.sounds
        onDone: root.c.ClosePermissionPanel()
    }

    PanelDialog {
        widget: root.c.exitPanel
        title: qsTr("Leave this game?")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Your pictures are not sent. You return to the main screen.")
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Stay")
                onClicked: root.press(root.c.exitPanel.close)
            }
            ActionButton {
                Layout.fillWidth: true
                danger: true
                text: qsTr("Leave")
                onClicked: root.press(root.c.closeExitGotoMain)
            }
        }
    }

    PictureSetDialogs {
        sets: root.sets
        sounds: root.c.sounds
    }
}
