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
        // Underlined body text: an accent-coloured text falls short of the contrast on light panels.
        color: control.hovered || control.visualFocus ? Theme.accent : Theme.text
        font.family: Theme.bodyFont
        font.pixelSize: Theme.bodySize
        font.underline: true
        opacity: control.down ? 0.7 : 1
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    background: Item {}
}
