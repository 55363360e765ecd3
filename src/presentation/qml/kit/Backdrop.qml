import QtQuick

// The screen's background: the theme's painted backdrop, or its two colours until that is ready.
Item {
    id: root
    anchors.fill: parent

    // The painted backdrop is opaque: under it the colours would change no pixel, yet cost
    // software rendering a sixth of every frame that anything moves in.
    Rectangle {
        anchors.fill: parent
        visible: painted.status !== Image.Ready
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backdropTop }
            GradientStop { position: 1; color: Theme.backdropBottom }
        }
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
