import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// The help guide, privacy policy or terms of use that the game carries, shown when no document
// host is set. The text is the game's own, written in Markdown.
LobbyDialog {
    id: dialog
    required property var links
    widget: links.documentPanel
    title: links.documentTitle.text
    onBack: links.closeDocument()

    Flickable {
        id: page
        width: parent.width
        height: Math.min(text.implicitHeight, dialog.roomHeight - 300)
        contentHeight: text.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.Document
        Accessible.name: dialog.title
        T.ScrollBar.vertical: T.ScrollBar {
            policy: page.contentHeight > page.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: Theme.edge
            }
        }
        Text {
            id: text
            width: page.width - 14
            text: dialog.links.documentText
            textFormat: Text.MarkdownText
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.smallSize
        }
    }
    ActionButton {
        width: parent.width
        accent: true
        text: qsTr("Close")
        onClicked: dialog.links.closeDocument()
    }
}
