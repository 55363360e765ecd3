import QtQuick

// A raised surface: the theme's panel colour, edge and corners, with a soft shadow.
Item {
    id: root
    default property alias content: inner.data
    property color color: Theme.panel
    property bool raised: true
    property int padding: Theme.margin

    Rectangle {
        // The shadow: a darker copy, offset and faded.
        visible: root.raised
        anchors.fill: surface
        anchors.topMargin: 4
        anchors.bottomMargin: -6
        radius: surface.radius + 2
        color: "#000000"
        opacity: 0.28
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: Theme.corner
        color: root.color
        border.color: Theme.edge
        border.width: Theme.edgeWidth
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
