pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The dialogs of the turns, the same in both orientations: the caption panel of a found pair,
// the verdict popup, the question before leaving a match under way, and at game over the
// caption of the revealed card that is up close.
Item {
    id: panels
    required property var controller
    // Every button of the match clicks in the user's theme.
    function click() {
        if (panels.controller.buttonSounds)
            panels.controller.buttonSounds.buttonPressSound()
    }
    readonly property var caption: controller.matchCaption
    readonly property var popup: controller.popupBox
    readonly property var over: controller.gameOver

    // The pair's picture, and in a caption game the caption the finder picks for it.
    PanelDialog {
        widget: panels.caption.panel
        title: panels.caption.captionButton.visible ? qsTr("Name the picture") : qsTr("A pair!")

        // The pair's card as it lies face up: its face with the picture over it.
        Item {
            width: parent.width
            height: Math.min(panels.height * 0.42, width * 1.1)
            visible: panels.caption.imageBox.visible
            Image {
                id: captionFace
                anchors.centerIn: parent
                height: parent.height
                width: height * 420 / 600
                source: panels.caption.face.source ? "image://cards/" + panels.caption.face.source : ""
                sourceSize.width: 420
                sourceSize.height: 600
            }
            Image {
                anchors.fill: captionFace
                source: panels.caption.image.source ? "image://cards/" + panels.caption.image.source : ""
                sourceSize.width: 420
                sourceSize.height: 600
                Accessible.name: qsTr("The pair's picture")
                Accessible.role: Accessible.Graphic
            }
        }
        ActionButton {
            width: parent.width
            widget: panels.caption.captionButton
            name: qsTr("Choose a caption")
            text: (panels.caption.dropdownCaption.text.length ? panels.caption.dropdownCaption.text : qsTr("Captions")) + "  \u25BE"
        }
        ScrollList {
            width: parent.width
            height: Math.min(contentHeight, panels.height * 0.42)
            visible: panels.caption.matchList.visible
            name: qsTr("Captions")
            emptyText: qsTr("No captions in this game.")
            model: panels.caption.captions
            delegate: ActionButton {
                required property int index
                required property string modelData
                width: ListView.view.width
                text: modelData
                onClicked: { panels.click(); panels.caption.captionOnClick(index) }
            }
        }
        ActionButton {
            width: parent.width
            widget: panels.caption.okButton
            accent: true
            name: qsTr("Send the caption")
            text: panels.caption.captionButton.visible ? qsTr("Send") : qsTr("OK")
        }
        Body {
            width: parent.width
            visible: !panels.caption.okButton.visible
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            dim: true
            text: panels.caption.choosing ? qsTr("Which caption belongs to this picture?")
                                        : panels.caption.captionButton.visible ? qsTr("Waiting for the verdict…")
                                                                             : qsTr("Waiting for the finder…")
        }
        ActionButton {
            width: parent.width
            name: qsTr("Report this picture")
            text: qsTr("Report Picture")
            danger: true
            onClicked: { panels.click(); panels.caption.report() }
        }
    }

    // The verdict on a caption, for three seconds.
    PanelDialog {
        widget: panels.popup.popup
        title: panels.popup.green.visible ? qsTr("Right!") : qsTr("Not quite")

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 56
            color: panels.popup.green.visible ? "#3fbf6f" : Theme.danger
            text: panels.popup.green.visible ? "\u2714" : "\u2718"
            Accessible.name: panels.popup.green.visible ? qsTr("Right") : qsTr("Wrong")
        }
        Heading {
            width: parent.width
            level: 3
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            visible: text.length > 0
            text: panels.popup.matchText.text.length ? "\u201C" + panels.popup.matchText.text + "\u201D" : ""
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: panels.popup.text.text.trim()
        }
    }

    PanelDialog {
        widget: panels.over.confirmLeave
        title: qsTr("Leave the match?")

        Body {
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("The match goes on without you, and it is not counted in your statistics.")
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Stay")
                onClicked: { panels.click(); panels.over.closeConfirmExit() }
            }
            ActionButton {
                Layout.fillWidth: true
                danger: true
                name: qsTr("Leave now")
                text: qsTr("Leave")
                onClicked: {
                    panels.click()
                    panels.over.confirmLeaveEarly()
                    panels.over.gotoMain()
                }
            }
        }
    }

    // The caption of a revealed card while it is up close. It leaves the table free: a tap on
    // the card puts it back.
    Panel {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        height: captionColumn.implicitHeight + 2 * Theme.gap
        visible: panels.over.captionPanel.visible
        Accessible.role: Accessible.Pane
        Accessible.name: qsTr("Caption")
        Column {
            id: captionColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: Theme.margin
            spacing: 4
            Heading {
                width: parent.width
                level: 3
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: panels.over.captionText.text.length > 0
                text: "\u201C" + panels.over.captionText.text + "\u201D"
            }
            Body {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                dim: true
                text: panels.over.captionText.text.length > 0 ? qsTr("Tap the card to put it back.")
                                                              : qsTr("Nobody named this picture. Tap the card to put it back.")
            }
        }
    }
}
