import QtQuick
import QtQuick.Controls.Basic as T

// A slider. `widget` is a C++ Slider; its range and whole-number setting come from there.
T.Slider {
    id: control
    property var widget: null
    property string name: ""

    from: widget ? widget.minValue : 0
    to: widget ? widget.maxValue : 1
    stepSize: widget && widget.wholeNumbers ? 1 : 0
    snapMode: stepSize > 0 ? T.Slider.SnapAlways : T.Slider.NoSnap
    value: widget ? widget.value : 0
    visible: widget ? widget.visible : true
    enabled: widget ? widget.interactable : true
    onMoved: if (widget) widget.setValue(value)
    implicitHeight: Theme.target
    implicitWidth: 240
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: name

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: 8
        radius: 4
        color: Theme.panelRaised
        border.color: Theme.edge
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 4
            color: Theme.accent
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: 30
        height: 30
        radius: 15
        color: control.pressed ? Qt.darker(Theme.text, 1.2) : control.hovered ? Qt.tint(Theme.text, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.3)) : Theme.text
        border.color: control.visualFocus ? Theme.accent : Theme.edge
        border.width: control.visualFocus ? 3 : 1
    }
}
