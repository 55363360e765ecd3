import QtQuick
import QtQuick.Controls.Basic as T

// A list whose delegates are reused as rows scroll (the row pool), with a scroll bar, wheel
// scrolling, and a text that says when it is empty.
ListView {
    id: list
    property string emptyText: qsTr("Nothing here yet.")
    property string name: ""

    clip: true
    spacing: 6
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    keyNavigationEnabled: true
    Accessible.name: name
    Accessible.role: Accessible.List

    T.ScrollBar.vertical: T.ScrollBar {
        policy: list.contentHeight > list.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        contentItem: Rectangle {
            implicitWidth: 6
            radius: 3
            color: Theme.edge
        }
    }

    Body {
        id: empty
        // A text that wraps shares its words evenly between its lines, so that no word stands
        // alone on the last one.
        readonly property real widest: list.width - 2 * Theme.margin
        readonly property int lines: Math.max(1, Math.ceil(emptyLength.advanceWidth / widest))
        anchors.centerIn: parent
        width: lines > 1 ? Math.min(widest, emptyLength.advanceWidth / lines + 3 * Theme.margin) : widest
        horizontalAlignment: Text.AlignHCenter
        visible: list.count === 0
        dim: true
        text: list.emptyText
        TextMetrics {
            id: emptyLength
            font: empty.font
            text: empty.text
        }
    }
}
