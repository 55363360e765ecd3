import QtQuick

// A raised surface: the theme's panel colour, edge and corners, with a soft shadow.
Item {
    id: root
    default property alias content: inner.data
    property color color: Theme.panel
    property bool raised: true
    property int padding: Theme.margin
    // The theme's image of this panel (a dialog's, by its tag), drawn at its size; while it is
    // empty the panel is drawn from the theme's colours.
    property string sprite: ""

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
        visible: root.sprite.length === 0
        radius: Theme.corner
        color: root.color
        border.color: Theme.edge
        border.width: Theme.edgeWidth
    }
    Image {
        anchors.fill: parent
        visible: root.sprite.length > 0
        source: visible ? root.sprite + "/" + Theme.spriteScale : ""
        sourceSize.width: width * Theme.spriteScale
        sourceSize.height: height * Theme.spriteScale
        smooth: true
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
