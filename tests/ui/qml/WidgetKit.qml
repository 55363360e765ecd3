import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

Item {
    id: root
    required property var controller

    Backdrop {}

    Panel {
        anchors.fill: parent
        anchors.margins: Theme.margin

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Heading { Layout.fillWidth: true; text: root.controller.title.text }
            Body { Layout.fillWidth: true; dim: true; text: "Every control of the game, in the theme." }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                ActionButton { Layout.fillWidth: true; accent: true; widget: root.controller.play }
                ActionButton { Layout.fillWidth: true; widget: root.controller.settings }
            }
            ActionButton { Layout.fillWidth: true; widget: root.controller.disabled }
            YesNoSwitch { Layout.fillWidth: true; widget: root.controller.sounds; text: root.controller.sounds.text }
            RowLayout {
                spacing: Theme.gap
                CountToggle { widget: root.controller.six; label: "6"; name: "Six cards" }
                CountToggle { widget: root.controller.twelve; label: "12"; name: "Twelve cards" }
                CountToggle { widget: root.controller.twenty; label: "20"; name: "Twenty cards" }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                Repeater {
                    model: [root.controller.fitShort, root.controller.fitLong]
                    Rectangle {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredHeight: 64
                        radius: Theme.corner
                        color: Theme.panelRaised
                        FittedText {
                            anchors.fill: parent
                            anchors.margins: 8
                            horizontalAlignment: Text.AlignHCenter
                            widget: parent.modelData
                        }
                    }
                }
            }
            Stepper { Layout.fillWidth: true; widget: root.controller.speed; name: "Speed"; labels: ["Slow", "Steady", "Quick", "Fastest"] }
            LabelSlider { Layout.fillWidth: true; widget: root.controller.volume; name: "Volume" }
            InputBox { Layout.fillWidth: true; widget: root.controller.name; name: "Name" }
            ScrollList {
                Layout.fillWidth: true
                Layout.preferredHeight: 150
                name: "Players"
                model: root.controller.rows
                delegate: Rectangle {
                    required property string modelData
                    width: ListView.view.width
                    height: 44
                    radius: Theme.corner
                    color: Theme.panelRaised
                    FittedText { anchors.fill: parent; anchors.margins: 10; text: parent.modelData }
                }
            }
            RowLayout {
                spacing: Theme.margin
                Spinner { text: "Waiting…" }
                ScrollList { Layout.fillWidth: true; Layout.preferredHeight: 56; name: "Friends"; emptyText: "No friends yet." }
            }
            Item { Layout.fillHeight: true }
        }
    }

    PanelDialog {
        widget: root.controller.dialog
        title: "Ready?"
        Body { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "A dialog dims what lies behind it." }
        ActionButton { anchors.horizontalCenter: parent.horizontalCenter; accent: true; widget: root.controller.closeDialog }
    }
}
