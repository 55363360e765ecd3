import QtQuick
import QtQuick.Controls.Basic as T

// A tile that stands for a number (a card count, a player count, a speed): one of a group is on.
// `widget` is a C++ Toggle; `count` is the value shown.
T.AbstractButton {
    id: control
    property var widget: null
    property string label: ""
    property string name: label
    property url image: ""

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

    background: Rectangle {
        radius: Theme.corner
        color: control.checked ? Theme.accent : control.down ? Qt.darker(Theme.panelRaised, 1.2)
             : control.hovered ? Qt.lighter(Theme.panelRaised, 1.15) : Theme.panelRaised
        border.color: control.visualFocus ? Theme.text : control.checked ? Qt.darker(Theme.accent, 1.3) : Theme.edge
        border.width: control.visualFocus ? 2 : Theme.edgeWidth
        opacity: control.enabled ? 1 : 0.5
        Behavior on color { ColorAnimation { duration: 100 } }
    }
    contentItem: Item {
        Image {
            anchors.fill: parent
            anchors.margins: 4
            visible: control.image.toString().length > 0
            source: control.image
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(width * 2, height * 2)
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
