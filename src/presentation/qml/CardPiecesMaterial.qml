import QtQuick
import QtQuick3D

// A card side in small pieces that scatter and gather: crumbling (they fall and tumble) or
// vaporising (they glow and drift to where the scatter goes, between the card and the viewer), and back again, each piece reappearing
// as the gather passes it.
CustomMaterial {
    id: material
    property Texture map
    property Texture overlay: map
    property real overlayAlpha: 0
    property var disperse

    property TextureInput mapInput: TextureInput { texture: material.map }
    property TextureInput overlayInput: TextureInput { texture: material.overlay }
    property real progress: material.disperse ? material.disperse.progress : 0
    // 0 crumble scatter, 1 crumble gather, 2 vaporize scatter, 3 vaporize gather
    property real style: material.disperse ? material.disperse.particleEffect : 0
    // Where a vapour drifts to, in the renderer's space (the table's z mirrored); zero: the
    // pieces keep to their own spread.
    readonly property vector3d towards: material.disperse ? material.disperse.destination : Qt.vector3d(0, 0, 0)
    property vector3d destination: Qt.vector3d(material.towards.x, material.towards.y, -material.towards.z)

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.BackFaceCulling
    depthDrawMode: Material.AlwaysDepthDraw
    sourceBlend: CustomMaterial.SrcAlpha
    destinationBlend: CustomMaterial.OneMinusSrcAlpha
    vertexShader: Qt.resolvedUrl("CardShaders/pieces.vert")
    fragmentShader: Qt.resolvedUrl("CardShaders/pieces.frag")
}
