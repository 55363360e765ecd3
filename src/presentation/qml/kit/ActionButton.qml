import QtQuick
import QtQuick.Controls.Basic as T

// A button of the kit. `widget`, when set, is a C++ Button whose text, visibility and state it
// shows and whose handlers a press fires. `accent` marks the one main action of a screen.
T.Button {
    id: control
    property var widget: null
    property bool accent: false
    property bool danger: false
    property string name: text

    text: widget ? widget.text : ""
    visible: widget ? widget.visible : true
    enabled: widget ? widget.interactable : true
    implicitHeight: Math.max(Theme.target, contentItem.implicitHeight + 20)
    implicitWidth: Math.max(Theme.target * 2.5, contentItem.implicitWidth + 40)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.name: name
    Accessible.role: Accessible.Button

    onClicked: if (widget) widget.click()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: control.text
        font.family: Theme.bodyFont
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
        color: control.accent ? Theme.onAccent : control.danger ? Theme.danger : Theme.text
        opacity: control.enabled ? 1 : 0.55
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Rectangle {
        radius: Theme.corner
        color: {
            const base = control.accent ? Theme.accent : Theme.panelRaised
            if (!control.enabled)
                return Qt.rgba(base.r, base.g, base.b, 0.45)
            if (control.down)
                return Qt.darker(base, 1.25)
            if (control.hovered)
                return Qt.lighter(base, 1.12)
            return base
        }
        border.color: control.visualFocus ? Theme.text : control.accent ? Qt.darker(Theme.accent, 1.3) : Theme.edge
        border.width: control.visualFocus ? 2 : Theme.edgeWidth
        Behavior on color { ColorAnimation { duration: 90 } }
    }
}
