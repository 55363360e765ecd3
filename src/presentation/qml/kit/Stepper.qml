import QtQuick
import QtQuick.Layouts

// A value walked through a list of labels with − and + buttons. `widget` is a C++ Slider whose
// whole value indexes `labels`.
Item {
    id: root
    property var widget: null
    property var labels: []
    property string name: ""
    readonly property int index: widget ? Math.round(widget.value) : 0

    implicitHeight: Theme.target
    implicitWidth: 240
    visible: widget ? widget.visible : true
    Accessible.name: name
    Accessible.role: Accessible.SpinBox

    // A minus or plus sign drawn as bars, the same weight and size in every font.
    component StepSign: Item {
        property bool plus: false
        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 3
            radius: 1.5
            color: Theme.text
            opacity: parent.enabled ? 1 : 0.4
        }
        Rectangle {
            visible: parent.plus
            anchors.centerIn: parent
            width: 3
            height: 16
            radius: 1.5
            color: Theme.text
            opacity: parent.enabled ? 1 : 0.4
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap
        ActionButton {
            name: root.name + " down"
            implicitWidth: Theme.target
            enabled: root.widget ? root.widget.interactable && root.widget.value > root.widget.minValue : false
            onClicked: root.widget.setValue(root.widget.value - 1)
            contentItem: StepSign { enabled: parent.enabled }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.corner
            color: Theme.panelRaised
            border.color: Theme.edge
            border.width: Theme.edgeWidth
            FittedText {
                anchors.fill: parent
                anchors.margins: 6
                horizontalAlignment: Text.AlignHCenter
                text: root.labels.length > root.index ? root.labels[root.index] : ""
            }
        }
        ActionButton {
            name: root.name + " up"
            implicitWidth: Theme.target
            enabled: root.widget ? root.widget.interactable && root.widget.value < root.widget.maxValue : false
            onClicked: root.widget.setValue(root.widget.value + 1)
            contentItem: StepSign { plus: true; enabled: parent.enabled }
        }
    }
}
