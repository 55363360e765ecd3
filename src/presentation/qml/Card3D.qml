import QtQuick
import QtQuick3D
import Vellomar.Presentation

// One card: its rounded plate with face, back and white edge, the photo laid on the face, the
// number on the back, a soft shadow on the table, and the burning, scattering and gathering
// looks that its animations ask for.
Node {
    id: root

    property var card
    property var view
    // What is drawn: the card, or while its view is being taken down after it, a blank.
    readonly property var c: card ? card : blank
    QtObject {
        id: blank
        property bool active: false
        property var transform: QtObject {
            property vector3d position
            property vector3d rendererPosition
            property quaternion rendererRotation
            property vector3d scale: Qt.vector3d(1, 1, 1)
        }
        property var disperse: QtObject {
            property bool enabled: false
            property real progress: 0
            property int particleEffect: 0
        }
        property string faceSource
        property string backSource
        property string pictureSource
        property bool pictureVisible: false
        property bool meshVisible: false
        property bool imageVisible: false
        property bool imageFadeVisible: false
        property bool faceVisible: false
        property bool faceFadeVisible: false
        property bool burningFaceVisible: false
        property real imageFadeAlpha: 0
        property real faceFadeAlpha: 0
        property real burnProgress: 0
        property string label
        property bool flipped: false
    }

    readonly property bool scattered: c.disperse.enabled
    readonly property bool burning: c.burningFaceVisible
    readonly property real photoAlpha: c.imageVisible ? 1 : (c.imageFadeVisible ? c.imageFadeAlpha : 0)
    readonly property real faceAlpha: c.faceVisible ? 1 : (c.faceFadeVisible ? c.faceFadeAlpha : 0)
    readonly property string photoKey: c.pictureSource !== "" ? "photo:" + c.pictureSource : ""

    visible: c.active

    readonly property var backMap: view.texture(c.backSource)
    readonly property var faceMap: view.texture(c.faceSource)
    readonly property var photoMap: photoKey !== "" ? view.texture(photoKey) : null
    readonly property var shadowMap: view.texture("shadow")

    // The shadow lies on the table under the card and softens as the card rises.
    Model {
        source: "#Rectangle"
        readonly property real lift: Math.max(0, -root.c.transform.position.z)
        position: Qt.vector3d(root.c.transform.rendererPosition.x + 0.18 + lift * 0.05,
                              root.c.transform.rendererPosition.y - 0.26 - lift * 0.05, -0.08)
        scale: Qt.vector3d(0.035 * 1.47 * root.c.transform.scale.x, 0.05 * 1.35 * root.c.transform.scale.y, 1)
        // It goes with the card: burning, fading or shrinking away.
        readonly property real presence: root.burning ? Math.max(0, root.c.burnProgress * 2 - 1) : (root.c.flipped ? root.faceAlpha : 1)
        opacity: root.c.meshVisible && !root.scattered ? presence * Math.max(0, 0.85 - lift * 0.03) : 0
        visible: opacity > 0.01
        materials: PrincipledMaterial {
            baseColorMap: root.shadowMap
            lighting: PrincipledMaterial.NoLighting
            alphaMode: PrincipledMaterial.Blend
            depthDrawMode: Material.NeverDepthDraw
        }
    }

    Node {
        position: root.c.transform.rendererPosition
        rotation: root.c.transform.rendererRotation
        scale: root.c.transform.scale

        Model {
            id: plate
            geometry: CardGeometry {}
            visible: root.c.meshVisible && !root.scattered && !root.burning
            materials: [
                PrincipledMaterial { baseColorMap: root.backMap; roughness: 0.5; specularAmount: 0.25 },
                PrincipledMaterial {
                    baseColorMap: root.faceMap
                    roughness: 0.55
                    specularAmount: 0.2
                    opacity: root.faceAlpha
                    alphaMode: root.faceAlpha < 1 ? PrincipledMaterial.Blend : PrincipledMaterial.Opaque
                },
                PrincipledMaterial { baseColor: "#f3efe6"; roughness: 0.7 }
            ]
        }

        // The photo, a hair above the face.
        Model {
            source: "#Rectangle"
            position: Qt.vector3d(0, 0, -0.035)
            eulerRotation.y: 180
            scale: Qt.vector3d(0.035, 0.05, 1)
            visible: root.c.pictureVisible && root.photoKey !== "" && root.photoAlpha > 0.005
                     && !root.scattered && !root.burning
            materials: PrincipledMaterial {
                baseColorMap: root.photoMap
                roughness: 0.5
                opacity: root.photoAlpha
                alphaMode: PrincipledMaterial.Blend
            }
        }

        // Burning: the card's sides under a flame front with a glowing edge.
        Model {
            geometry: CardGeometry {}
            visible: root.burning && root.c.meshVisible
            materials: [
                CardBurnMaterial { map: root.backMap; progress: root.c.burnProgress },
                CardBurnMaterial { map: root.faceMap; overlay: root.photoMap; overlayAlpha: root.c.pictureVisible && root.photoKey !== "" ? 1 : 0; progress: root.c.burnProgress; mirrored: true },
                CardBurnMaterial { plain: true; progress: root.c.burnProgress }
            ]
        }

        // Scattering and gathering: the card in small pieces.
        Model {
            geometry: CardGeometry { fragments: true }
            visible: root.scattered
            materials: [
                CardPiecesMaterial { map: root.backMap; disperse: root.c.disperse },
                CardPiecesMaterial { map: root.faceMap; overlay: root.photoMap; overlayAlpha: root.c.pictureVisible && root.photoKey !== "" ? root.photoAlpha : 0; disperse: root.c.disperse }
            ]
        }

        // The number on the back.
        Node {
            position: Qt.vector3d(0, 0, 0.04)
            scale: Qt.vector3d(0.01, 0.01, 0.01)
            visible: root.c.label !== "" && !root.c.flipped && root.c.meshVisible
            Rectangle {
                x: -width / 2
                y: -height / 2
                width: Math.max(110, number.implicitWidth + 44)
                height: 110
                radius: 55
                color: "#e6fdfbf6"
                border.color: "#33000000"
                border.width: 3
                Text {
                    id: number
                    anchors.centerIn: parent
                    text: root.c.label
                    textFormat: Text.PlainText
                    font.pixelSize: 72
                    font.bold: true
                    font.family: "Inter"
                    color: "#27324d"
                }
            }
        }
    }
}
