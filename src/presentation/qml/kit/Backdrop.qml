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
        anchors.fill: parent
        source: Theme.backdrop
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: root.width
        sourceSize.height: root.height
        asynchronous: false
        cache: true
        smooth: true
    }
}
