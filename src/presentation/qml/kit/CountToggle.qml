import QtQuick
import QtQuick.Controls.Basic as T

// A tile that stands for a number (a card count, a player count, a speed): one of a group is on.
// `widget` is a C++ Toggle; `count` is the value shown.
T.AbstractButton {
    id: control
    property var widget: null
    property string label: ""
    property string name: label
    property string image: ""

    checkable: true
    checked: widget ? widget.isOn : false
    visible: widget ? widget.visible : true
    enabled: widget ? widget.interactable : true
    onToggled: if (widget) widget.setIsOn(true)
    implicitWidth: Theme.target + 16
    implicitHeight: Theme.target + 8
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: name
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked
    Keys.onReturnPressed: if (!checked) { checked = true; toggled() }

    background: Item {
        Image {
            anchors.fill: parent
            source: Theme.sprite(control.checked ? "tileOn" : "tile")
            sourceSize.width: width * Theme.spriteScale
            sourceSize.height: height * Theme.spriteScale
            opacity: control.enabled ? 1 : 0.5
            smooth: true
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.corner
            color: control.down ? "#000000" : "#ffffff"
            opacity: control.down ? 0.12 : control.hovered && control.enabled ? 0.1 : 0
            Behavior on opacity { NumberAnimation { duration: 90 } }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: Theme.corner + 3
            color: "transparent"
            visible: control.visualFocus
            border.color: Theme.text
            border.width: 2
        }
    }
    contentItem: Item {
        Image {
            anchors.fill: parent
            anchors.margins: 4
            visible: control.image.length > 0
            source: control.image
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width * 2
            sourceSize.height: height * 2
        }
        Text {
            anchors.centerIn: parent
            visible: control.label.length > 0
            text: control.label
            color: control.checked ? Theme.onAccent : Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
    }
}
