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
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        visible: list.count === 0
        dim: true
        text: list.emptyText
    }
}
