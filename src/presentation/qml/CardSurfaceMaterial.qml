import QtQuick
import QtQuick3D

// A side of the card under the table's one light: its art, or a plain colour for the edge,
// with the photo laid over the face in the same pass. Lit by a few lines of its own rather
// than the renderer's full model, which software rendering cannot afford for 56 cards at 60
// frames a second; the light's direction and colours are those of the stage's light.
CustomMaterial {
    id: material
    property Texture map
    property Texture overlay: map
    property real overlayAlpha: 0
    // A plain side's colour, as red, green and blue from 0 to 1.
    property vector3d plainColor: Qt.vector3d(1, 1, 1)
    property bool plain: false
    property real alpha: 1
    property real specular: 0.25
    property vector3d lightDirection: Qt.vector3d(0, 0, -1)
    property real lightBrightness: 0.85
    property vector3d ambient: Qt.vector3d(0.55, 0.55, 0.58)

    property TextureInput mapInput: TextureInput { texture: material.map }
    property TextureInput overlayInput: TextureInput { texture: material.overlay }
    property real plainSide: material.plain ? 1 : 0

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.BackFaceCulling
    depthDrawMode: Material.AlwaysDepthDraw
    // Blended only while it fades: an opaque card costs no blending and hides what lies behind.
    sourceBlend: material.alpha < 1 ? CustomMaterial.SrcAlpha : CustomMaterial.NoBlend
    destinationBlend: material.alpha < 1 ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    vertexShader: Qt.resolvedUrl("CardShaders/surface.vert")
    fragmentShader: Qt.resolvedUrl("CardShaders/surface.frag")
}
