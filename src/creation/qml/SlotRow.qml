import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// One picture slot: the picture in the shape of a card face (or a place to add one) and its
// caption. `slot` is the C++ ThumbPanel. Made from the slot template with a caption (a game
// without captions switches the caption off, as the screen does), it wears the template's border,
// picture box, caption box and field and the caption's font where a theme was picked, and the
// kit's own look until then.
Item {
    id: row
    required property var slot
    property bool captions: true
    property var sounds: null
    readonly property int number: slot.index + 1
    readonly property var look: Theme.templates ? Theme.templates.picSlotWithCaption : null
    readonly property bool dressedPicture: !!row.look && row.look.pictureBox.source.length > 0
    readonly property bool dressedCaption: !!row.look && row.look.captionBox.source.length > 0
    implicitHeight: 150

    // One part of the template, drawn at its size.
    component SlotSprite: Image {
        property var part: null
        source: Theme.templateImage(part)
        sourceSize.width: width * Theme.spriteScale
        sourceSize.height: height * Theme.spriteScale
        smooth: true
    }
    // Over the template's parts: a press darkens, a hover lightens, and the focus rings them.
    component SlotStates: Item {
        id: states
        property var control: null
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.corner
            color: states.control.down ? "#000000" : "#ffffff"
            opacity: states.control.down ? 0.12 : states.control.hovered ? 0.1 : 0
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: Theme.corner + 3
            color: "transparent"
            visible: states.control.visualFocus
            border.color: Theme.text
            border.width: 2
        }
    }

    T.AbstractButton {
        id: picture
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: Math.round(height * 523 / 841)
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.name: qsTr("Picture %1").arg(row.number)
        Accessible.role: Accessible.Button
        Keys.onReturnPressed: clicked()
        onClicked: {
            if (row.sounds) row.sounds.buttonPressSound()
            row.slot.selectImage()
        }

        background: Item {
            Rectangle {
                anchors.fill: parent
                visible: !row.dressedPicture
                radius: 10
                color: Qt.darker(Theme.panelRaised, picture.down ? 1.25 : 1.1)
                border.color: picture.visualFocus ? Theme.text : picture.hovered ? Theme.accent : Theme.edge
                border.width: picture.visualFocus ? 2 : Theme.edgeWidth
            }
            // The template's border, and its picture box inside it.
            SlotSprite {
                anchors.fill: parent
                visible: row.dressedPicture
                part: row.look ? row.look.border : null
            }
            SlotSprite {
                anchors.fill: parent
                anchors.margins: 5
                visible: row.dressedPicture
                part: row.look ? row.look.pictureBox : null
            }
            SlotStates {
                anchors.fill: parent
                visible: row.dressedPicture
                control: picture
            }
        }
        contentItem: Item {
            Image {
                anchors.fill: parent
                // Inside the template's box, clear of its round corners.
                anchors.margins: row.dressedPicture ? 8 + Math.round(Theme.corner * 0.3) : 3
                visible: row.slot.thumb.visible
                source: row.slot.thumb.source
                fillMode: Image.PreserveAspectCrop
                sourceSize.height: height * 2
                cache: false
                smooth: true
            }
            Column {
                anchors.centerIn: parent
                visible: row.slot.placeHolder.visible
                spacing: 4
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "+"
                    color: Theme.accent
                    font.family: Theme.bodyFont
                    font.pixelSize: 40
                    font.weight: Font.DemiBold
                }
                Body {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Add")
                    dim: true
                    font.pixelSize: Theme.smallSize
                }
            }
        }
    }

    T.AbstractButton {
        id: caption
        anchors.left: picture.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(Theme.target, implicitContentHeight + 20)
        enabled: row.captions && row.slot.field.interactable
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.name: qsTr("Caption %1").arg(row.number)
        Accessible.role: Accessible.Button
        Keys.onReturnPressed: clicked()
        onClicked: {
            if (row.sounds) row.sounds.buttonPressSound()
            row.slot.changeCaption()
        }

        background: Item {
            opacity: caption.enabled ? 1 : 0.5
            Rectangle {
                anchors.fill: parent
                visible: !row.dressedCaption
                radius: Theme.corner
                color: Qt.darker(Theme.panelRaised, caption.down ? 1.2 : 1.05)
                border.color: caption.visualFocus ? Theme.text : caption.hovered ? Theme.accent : Theme.edge
                border.width: caption.visualFocus ? 2 : Theme.edgeWidth
            }
            // The template's caption box, and the field on it where the caption stands.
            SlotSprite {
                anchors.fill: parent
                visible: row.dressedCaption
                part: row.look ? row.look.captionBox : null
            }
            SlotSprite {
                anchors.fill: parent
                anchors.margins: 6
                visible: row.dressedCaption
                part: row.look ? row.look.captionField : null
            }
            SlotStates {
                anchors.fill: parent
                visible: row.dressedCaption
                control: caption
            }
        }
        contentItem: Body {
            leftPadding: row.dressedCaption ? 18 : 12
            rightPadding: row.dressedCaption ? 18 : 12
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 3
            elide: Text.ElideRight
            dim: row.slot.description.text.length === 0
            font.family: row.look && row.look.caption.fontFamily.length > 0 ? row.look.caption.fontFamily : Theme.bodyFont
            text: !row.captions ? qsTr("No captions in this game")
                : row.slot.description.text.length > 0 ? row.slot.description.text
                : row.slot.filled ? qsTr("(Caption)") : qsTr("No picture yet")
        }
    }
}
