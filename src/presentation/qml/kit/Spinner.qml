import QtQuick

// Shown during every wait: a ring of dots that turns. The turning is a look only.
Item {
    id: root
    property string text: ""
    property bool running: visible
    implicitWidth: Math.max(56, label.implicitWidth)
    implicitHeight: 56 + (label.visible ? label.implicitHeight + 8 : 0)
    Accessible.role: Accessible.Indicator
    Accessible.name: text.length > 0 ? text : qsTr("Please wait")

    Item {
        id: ring
        width: 56
        height: 56
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: 10
            Rectangle {
                required property int index
                width: 9
                height: 9
                radius: 4.5
                color: Theme.accent
                opacity: 0.2 + 0.8 * index / 9
                x: 28 - width / 2 + 22 * Math.cos(2 * Math.PI * index / 10)
                y: 28 - height / 2 + 22 * Math.sin(2 * Math.PI * index / 10)
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
            running: root.running
        }
    }
    Body {
        id: label
        visible: root.text.length > 0
        anchors.top: ring.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text
        dim: true
    }
}
