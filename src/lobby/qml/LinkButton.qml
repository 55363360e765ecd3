import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// A quiet text button for a side way (a document, a forgotten password), at full target height.
T.Button {
    id: control
    implicitHeight: Theme.target
    implicitWidth: contentItem.implicitWidth
    flat: true
    leftPadding: 0
    rightPadding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Accessible.role: Accessible.Link
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: control.text
        color: Theme.accent
        font.family: Theme.bodyFont
        font.pixelSize: Theme.bodySize
        font.underline: control.hovered || control.visualFocus
        opacity: control.down ? 0.7 : 1
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Item {}
}
