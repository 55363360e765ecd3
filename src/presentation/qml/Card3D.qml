import QtQuick
import QtQuick3D
import Vellomar.Cards

// One card: its rounded plate with face, back and white edge, the photo laid on the face, the
// number on the back, a soft shadow on the table, and the burning, scattering and gathering
// looks that its animations ask for.
Node {
    id: root

    property var card
    property var view

    readonly property bool scattered: card.disperse.enabled
    readonly property bool burning: card.burningFaceVisible
    readonly property real photoAlpha: card.imageVisible ? 1 : (card.imageFadeVisible ? card.imageFadeAlpha : 0)
    readonly property real faceAlpha: card.faceVisible ? 1 : (card.faceFadeVisible ? card.faceFadeAlpha : 0)
    readonly property string photoKey: card.pictureSource !== "" ? "photo:" + card.pictureSource : ""

    visible: card.active

    readonly property var backMap: view.texture(card.backSource)
    readonly property var faceMap: view.texture(card.faceSource)
    readonly property var photoMap: photoKey !== "" ? view.texture(photoKey) : null
    readonly property var shadowMap: view.texture("shadow")

    // The shadow lies on the table under the card and softens as the card rises.
    Model {
        source: "#Rectangle"
        readonly property real lift: Math.max(0, -root.card.transform.position.z)
        position: Qt.vector3d(root.card.transform.rendererPosition.x + 0.18 + lift * 0.05,
                              root.card.transform.rendererPosition.y - 0.26 - lift * 0.05, -0.08)
        scale: Qt.vector3d(0.035 * 1.47 * root.card.transform.scale.x, 0.05 * 1.35 * root.card.transform.scale.y, 1)
        // It goes with the card: burning, fading or shrinking away.
        readonly property real presence: root.burning ? Math.max(0, root.card.burnProgress * 2 - 1) : (root.card.flipped ? root.faceAlpha : 1)
        opacity: root.card.meshVisible && !root.scattered ? presence * Math.max(0, 0.85 - lift * 0.03) : 0
        visible: opacity > 0.01
        materials: PrincipledMaterial {
            baseColorMap: root.shadowMap
            lighting: PrincipledMaterial.NoLighting
            alphaMode: PrincipledMaterial.Blend
            depthDrawMode: Material.NeverDepthDraw
        }
    }

    Node {
        position: root.card.transform.rendererPosition
        rotation: root.card.transform.rendererRotation
        scale: root.card.transform.scale

        Model {
            id: plate
            geometry: CardGeometry {}
            visible: root.card.meshVisible && !root.scattered && !root.burning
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
            visible: root.card.pictureVisible && root.photoKey !== "" && root.photoAlpha > 0.005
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
            visible: root.burning && root.card.meshVisible
            materials: [
                CardBurnMaterial { map: root.backMap; progress: root.card.burnProgress },
                CardBurnMaterial { map: root.faceMap; overlay: root.photoMap; overlayAlpha: root.card.pictureVisible && root.photoKey !== "" ? 1 : 0; progress: root.card.burnProgress; mirrored: true },
                CardBurnMaterial { plain: true; progress: root.card.burnProgress }
            ]
        }

        // Scattering and gathering: the card in small pieces.
        Model {
            geometry: CardGeometry { fragments: true }
            visible: root.scattered
            materials: [
                CardPiecesMaterial { map: root.backMap; disperse: root.card.disperse },
                CardPiecesMaterial { map: root.faceMap; overlay: root.photoMap; overlayAlpha: root.card.pictureVisible && root.photoKey !== "" ? root.photoAlpha : 0; disperse: root.card.disperse }
            ]
        }

        // The number on the back.
        Node {
            position: Qt.vector3d(0, 0, 0.04)
            scale: Qt.vector3d(0.01, 0.01, 0.01)
            visible: root.card.label !== "" && !root.card.flipped && root.card.meshVisible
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
                    text: root.card.label
                    font.pixelSize: 72
                    font.bold: true
                    font.family: "Inter"
                    color: "#27324d"
                }
            }
        }
    }
}
