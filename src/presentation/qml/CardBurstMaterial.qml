import QtQuick
import QtQuick3D

// A card side bursting: each piece is thrown from the middle with its own speed and spin, and
// falls under gravity while it fades.
CustomMaterial {
    id: material
    property Texture map
    property Texture overlay: map
    property real overlayAlpha: 0
    property real age: 0

    property TextureInput mapInput: TextureInput { texture: material.map }
    property TextureInput overlayInput: TextureInput { texture: material.overlay }

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.BackFaceCulling
    depthDrawMode: Material.AlwaysDepthDraw
    sourceBlend: CustomMaterial.SrcAlpha
    destinationBlend: CustomMaterial.OneMinusSrcAlpha
    vertexShader: Qt.resolvedUrl("CardShaders/burst.vert")
    fragmentShader: Qt.resolvedUrl("CardShaders/pieces.frag")
}
