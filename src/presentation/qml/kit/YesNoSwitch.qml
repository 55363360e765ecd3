import QtQuick
import QtQuick.Controls.Basic as T

// A yes/no switch with its label. `widget` is a C++ Toggle; `yesNo`, when set, is the C++ Label
// that says "Yes" or "No" for it, in its own colour.
T.Switch {
    id: control
    property var widget: null
    property var yesNo: null
    property string name: text

    checked: widget ? widget.isOn : false
    visible: widget ? widget.visible : true
    enabled: widget ? widget.interactable : true
    onToggled: if (widget) widget.setIsOn(checked)
    implicitHeight: Theme.target
    leftPadding: 0 // the label lines up with the texts above and below it
    rightPadding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: name
    Keys.onReturnPressed: toggle(), toggled()

    indicator: Item {
        x: control.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 34
        opacity: control.enabled ? 1 : 0.5

        Image {
            anchors.fill: parent
            source: Theme.sprite(control.checked ? "trackOn" : "track")
            sourceSize.width: width * Theme.spriteScale
            sourceSize.height: height * Theme.spriteScale
            smooth: true
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            visible: control.visualFocus
            border.color: Theme.text
            border.width: 2
        }
        Text {
            // "Yes" or "No" on the free side of the knob.
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? 10 : parent.width - width - 10
            text: control.yesNo ? control.yesNo.text : control.checked ? qsTr("Yes") : qsTr("No")
            color: control.yesNo && control.yesNo.hasColor ? control.yesNo.color
                 : control.checked ? Theme.onAccent : Theme.textDim
            // The label's white reads on a light track too.
            style: control.yesNo ? Text.Outline : Text.Normal
            styleColor: Qt.rgba(0.08, 0.1, 0.18, 0.9)
            font.family: Theme.bodyFont
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
        }
        Rectangle {
            x: control.checked ? parent.width - width - 4 : 4
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            radius: 13
            color: control.down ? Qt.darker(Theme.text, 1.2) : control.hovered ? Qt.tint(Theme.text, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.3)) : Theme.text
            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
        }
    }

    contentItem: Text {
        text: control.text
        rightPadding: control.indicator.width + Theme.gap
        color: Theme.text
        font.family: Theme.bodyFont
        font.pixelSize: Theme.bodySize
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
