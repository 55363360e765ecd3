pragma Singleton
import QtQuick

// The theme that every widget draws with. The window hands it the application's ThemeLook;
// until then, and in tools that show a widget alone, it holds the stone values.
QtObject {
    property var look: null
    readonly property var current: look ? look.current : null
    // The templates from which the screens make their rows: empty until a theme is picked.
    readonly property var templates: look ? look.templates : null

    readonly property color backdropTop: current ? current.backdropTop : "#39424c"
    readonly property color backdropBottom: current ? current.backdropBottom : "#171b21"
    readonly property color panel: current ? current.panel : "#2a313a"
    readonly property color panelRaised: current ? current.panelRaised : "#343c47"
    readonly property color edge: current ? current.edge : "#66727f"
    readonly property color accent: current ? current.accent : "#e6b450"
    readonly property color onAccent: current ? current.onAccent : "#1d1a14"
    readonly property color text: current ? current.text : "#f1ede4"
    readonly property color textDim: current ? current.textDim : "#b9bfc6"
    readonly property color danger: current ? current.danger : "#ef7a6a"
    readonly property color dim: current ? current.dim : "#96000000"
    readonly property string headingFont: current ? current.headingFont : "Vollkorn"
    readonly property string bodyFont: current ? current.bodyFont : "Inter"
    readonly property int corner: current ? current.corner : 8
    readonly property int edgeWidth: current ? current.edgeWidth : 1
    readonly property string backdrop: current ? current.backdrop : ""
    readonly property string name: current ? current.name : "stone"

    // Pixels of one layout unit on the screen; the window sets it, so that sprites are painted
    // sharp at their drawn size.
    property real pixelScale: 1
    readonly property real spriteScale: Math.max(0.25, Math.round(pixelScale * 4) / 4)

    // The theme's sprite of a control part (button, buttonDown, accent, accentDown, tile,
    // tileOn, track, trackOn).
    function sprite(part) { return "image://art/widget/" + name + "/" + part + "/" + spriteScale }
    // A template's image at the sprite scale, multiplied by the template's tint where it has
    // one; empty where the template has no image.
    function templateImage(look) {
        if (!look || look.source.length === 0)
            return ""
        return tinted(look.source + "/" + spriteScale, look.tint)
    }
    // The art `source` with its colours and alpha multiplied by `colour`.
    function tinted(source, colour) {
        if (source.length === 0 || (colour.r === 1 && colour.g === 1 && colour.b === 1 && colour.a === 1))
            return source
        const hex = (v) => ("0" + Math.round(v * 255).toString(16)).slice(-2)
        return "image://art/tinted/" + hex(colour.a) + hex(colour.r) + hex(colour.g) + hex(colour.b) + "/"
            + source.replace("image://art/", "")
    }

    // Layout units of the 540 by 960 design; screens scale them with the window.
    property real canvasScale: 1 // how much the window enlarges the design; the window sets it
    // Whether the window has drawn its first frame; painted textures and turning dots that need
    // not be in it wait for it. The window sets it; alone, a widget shows at once.
    property bool windowShown: true
    // How many of the kit's dialogs are open in the window: what a dialog covers need not move.
    property int openDialogs: 0
    readonly property int margin: 24
    readonly property int gap: 12
    readonly property int target: 48
    readonly property int bodySize: 17
    readonly property int smallSize: 14
    readonly property int headingSize: 26
    readonly property int titleSize: 34
}
