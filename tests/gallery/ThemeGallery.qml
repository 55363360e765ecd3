import QtQuick
import Vellomar.Presentation

// One screen of the widget kit, for a picture of each theme.
Item {
    width: 540
    height: 960
    Component.onCompleted: Theme.look = galleryLook

    Backdrop {}

    Column {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        Heading {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 56
            text: "Vellomar"
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Your pictures. Your memory."
        }
        Item { width: 1; height: Theme.margin }
        Panel {
            width: parent.width
            height: 470
            Column {
                anchors.fill: parent
                spacing: Theme.gap
                Heading { level: 2; text: "New Game" }
                Body { text: "Cards" }
                Row {
                    spacing: Theme.gap
                    Repeater {
                        model: ["6", "12", "20", "24"]
                        CountToggle {
                            required property string modelData
                            required property int index
                            label: modelData
                            checked: index === 2
                        }
                    }
                }
                Body { text: "Teams" }
                Row {
                    spacing: Theme.gap
                    CountToggle { label: "None" }
                    CountToggle { label: "2"; checked: true }
                    CountToggle { label: "3"; enabled: false }
                }
                YesNoSwitch { width: parent.width; text: "Pictures"; checked: true }
                YesNoSwitch { width: parent.width; text: "Only I add pictures"; checked: false }
                Row {
                    spacing: Theme.gap
                    ActionButton { text: "Customize" }
                    ActionButton { text: "Back"; enabled: false }
                }
            }
        }
        Item { width: 1; height: Theme.gap }
        ActionButton { width: parent.width; accent: true; text: "Create Game" }
        ActionButton { width: parent.width; text: "Join Game" }
    }
}
