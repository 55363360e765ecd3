import QtQuick

// The screen's background: the theme's painted backdrop over its two colours.
Rectangle {
    id: root
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backdropTop }
        GradientStop { position: 1; color: Theme.backdropBottom }
    }

    Image {
        id: painted
        anchors.fill: parent
        source: Theme.backdrop
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: root.width
        sourceSize.height: root.height
        asynchronous: false
        cache: true
        // Painted at the window's size, it is drawn pixel for pixel, where filtering changes
        // nothing but costs software rendering a fifth of each frame that anything moves in.
        // Stretched (while a resized window has it painted anew), it is filtered.
        smooth: painted.implicitWidth !== painted.width || painted.implicitHeight !== painted.height
    }
}
