import QtQuick

// A message with an OK button. `widget` is the popup's C++ Dialog; `message` a C++ Label;
// `ok` the C++ Button that closes it.
PanelDialog {
    id: popup
    property var message: null
    property var ok: null

    Body {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: popup.message ? popup.message.text : ""
    }
    ActionButton {
        anchors.horizontalCenter: parent.horizontalCenter
        accent: true
        widget: popup.ok
        text: popup.ok && popup.ok.text.length > 0 ? popup.ok.text : qsTr("OK")
        name: qsTr("OK")
    }
}
