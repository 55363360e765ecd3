import QtQuick
import QtQuick3D

// A card side burning away: a ragged front eats the card from one corner, with a glowing
// edge, a charred band behind it and nothing left after it. `progress` runs from 1 (whole)
// to 0 (gone).
CustomMaterial {
    id: material
    property Texture map
    property Texture overlay: map
    property real overlayAlpha: 0
    property real progress: 1
    property bool plain: false
    property bool mirrored: false

    property TextureInput mapInput: TextureInput { texture: material.map }
    property TextureInput overlayInput: TextureInput { texture: material.overlay }
    property real plainSide: material.plain ? 1 : 0

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.BackFaceCulling
    depthDrawMode: Material.AlwaysDepthDraw
    sourceBlend: CustomMaterial.SrcAlpha
    destinationBlend: CustomMaterial.OneMinusSrcAlpha
    vertexShader: Qt.resolvedUrl("CardShaders/burn.vert")
    fragmentShader: Qt.resolvedUrl("CardShaders/burn.frag")
}
