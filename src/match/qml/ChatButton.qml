import QtQuick
import Vellomar.Presentation

// Opens the chat; a mark shows while new lines wait unread.
ActionButton {
    id: button
    required property var controller
    // Every button of the match clicks in the user's theme.
    function click() {
        if (button.controller.buttonSounds)
            button.controller.buttonSounds.buttonPressSound()
    }
    name: qsTr("Chat")
    text: "\u{1F4AC}"
    fontSize: 26 // a sign, drawn as large as the button's face allows
    onClicked: { button.click(); button.controller.toggleChatScreen() }

    Rectangle {
        visible: button.controller.newMessagesNum.visible
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -6
        width: 22
        height: 22
        radius: 11
        color: Theme.danger
        Text {
            anchors.centerIn: parent
            text: button.controller.newMessagesNum.text
            color: "white"
            font.bold: true
            textFormat: Text.PlainText
        }
    }
}
