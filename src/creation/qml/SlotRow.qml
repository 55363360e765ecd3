import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// One picture slot: the picture in the shape of a card face (or a place to add one) and its
// caption. `slot` is the C++ ThumbPanel.
Item {
    id: row
    required property var slot
    property bool captions: true
    property var sounds: null
    readonly property int number: slot.index + 1
    implicitHeight: 150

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

        background: Rectangle {
            radius: 10
            color: Qt.darker(Theme.panelRaised, picture.down ? 1.25 : 1.1)
            border.color: picture.visualFocus ? Theme.text : picture.hovered ? Theme.accent : Theme.edge
            border.width: picture.visualFocus ? 2 : Theme.edgeWidth
        }
        contentItem: Item {
            Image {
                anchors.fill: parent
                anchors.margins: 3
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

        background: Rectangle {
            radius: Theme.corner
            color: Qt.darker(Theme.panelRaised, caption.down ? 1.2 : 1.05)
            border.color: caption.visualFocus ? Theme.text : caption.hovered ? Theme.accent : Theme.edge
            border.width: caption.visualFocus ? 2 : Theme.edgeWidth
            opacity: caption.enabled ? 1 : 0.5
        }
        contentItem: Body {
            leftPadding: 12
            rightPadding: 12
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 3
            elide: Text.ElideRight
            dim: row.slot.description.text.length === 0
            text: !row.captions ? qsTr("No captions in this game")
                : row.slot.description.text.length > 0 ? row.slot.description.text
                : row.slot.filled ? qsTr("(Caption)") : qsTr("No picture yet")
        }
    }
}
