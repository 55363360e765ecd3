import QtQuick
import Vellomar.Presentation

// The image of a row's template (`look`, one of Theme.templates) under a row of the match, dyed in
// the row's colour: the art's colours are multiplied by it, after the template's own tint, so the
// team shows through the theme's art and the row's light texts stay readable on it. Empty while no
// theme gave the template an image: the row then draws its own colour.
Image {
    id: art
    property var look: null
    property color colour: "white"
    readonly property string dyed: Theme.tinted(Theme.templateImage(art.look), art.colour)
    anchors.fill: parent
    z: -1
    visible: dyed.length > 0
    source: dyed
    sourceSize.width: width * Theme.spriteScale
    sourceSize.height: height * Theme.spriteScale
}
