import QtQuick
import QtQuick3D

// The cards' soft shadows: black, as dark as each vertex's colour says.
CustomMaterial {
    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.NoCulling
    depthDrawMode: Material.NeverDepthDraw
    sourceBlend: CustomMaterial.SrcAlpha
    destinationBlend: CustomMaterial.OneMinusSrcAlpha
    vertexShader: Qt.resolvedUrl("CardShaders/shadow.vert")
    fragmentShader: Qt.resolvedUrl("CardShaders/shadow.frag")
}
