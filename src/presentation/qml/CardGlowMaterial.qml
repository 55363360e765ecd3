import QtQuick
import QtQuick3D

// Light drawn by a shader, added to what lies behind: rings, beams, curtains and funnels of
// the match animations. `look` picks the pattern, `age` plays it.
CustomMaterial {
    // 0 ring, 1 beam, 2 aurora curtain, 3 tornado funnel, 4 flash disc
    property real look: 0
    property real age: 0
    property real strength: 1
    property color tint: "#7fe8ff"
    property color tint2: "#ffffff"
    property real seed: 0

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.NoCulling
    depthDrawMode: Material.NeverDepthDraw
    sourceBlend: CustomMaterial.SrcAlpha
    destinationBlend: CustomMaterial.One
    vertexShader: Qt.resolvedUrl("CardShaders/glow.vert")
    fragmentShader: Qt.resolvedUrl("CardShaders/glow.frag")
}
