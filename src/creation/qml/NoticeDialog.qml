import QtQuick
import Vellomar.Presentation

// A notice with one way out. `widget` is its C++ Dialog, which OK closes; `done` follows.
PanelDialog {
    id: notice
    property string message: ""
    property var sounds: null
    signal done()

    Body {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: notice.message
    }
    ActionButton {
        anchors.horizontalCenter: parent.horizontalCenter
        accent: true
        text: qsTr("OK")
        name: notice.title + " " + qsTr("OK")
        onClicked: {
            if (notice.sounds) notice.sounds.buttonPressSound()
            notice.widget.close()
            notice.done()
        }
    }
}
