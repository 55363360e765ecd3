import QtQuick
import QtQuick3D
import Vellomar.Presentation

// One card: its rounded plate with face, back and white edge, the photo laid on the face, the
// number on the back (the stage draws its shadow), and the burning, scattering and gathering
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
            property vector3d eulerAngles
            property vector3d position
            property vector3d rendererPosition
            property quaternion rendererRotation
            property vector3d scale: Qt.vector3d(1, 1, 1)
        }
        property var cardDisperse: QtObject {
            property bool enabled: false
            property real progress: 0
            property int particleEffect: 0
            property vector3d destination
        }
        property string faceSource
        property string backSource
        property string pictureSource
        property bool pictureVisible: false
        property bool meshVisible: false
        property bool imageVisible: false
        property bool imageFadeVisible: false
        property bool cardFaceImageVisible: false
        property bool cardFaceImageFadeVisible: false
        property bool burningFaceVisible: false
        property real imageFadeAlpha: 0
        property real faceFadeAlpha: 0
        property real burnProgress: 0
        property string label
        property bool flipped: false
    }

    readonly property bool scattered: c.cardDisperse.enabled
    readonly property bool burning: c.burningFaceVisible
    readonly property real photoAlpha: c.imageVisible ? 1 : (c.imageFadeVisible ? c.imageFadeAlpha : 0)
    readonly property real faceAlpha: c.cardFaceImageVisible ? 1 : (c.cardFaceImageFadeVisible ? c.faceFadeAlpha : 0)
    readonly property string photoKey: c.pictureSource !== "" ? "photo:" + c.pictureSource : ""
    readonly property bool photoShown: c.pictureVisible && photoKey !== "" && photoAlpha > 0.005
                                       && !scattered && !burning

    visible: c.active

    readonly property var backMap: view.texture(c.backSource)
    // A face is drawn and uploaded once its card first turns or shows it otherwise: a table
    // of cards lying face down costs no memory for their faces.
    readonly property bool faceMayShow: c.flipped || scattered || burning
                                        || !c.transform.eulerAngles.fuzzyEquals(Qt.vector3d(0, 0, 0))
    property bool faceWanted: false
    onFaceMayShowChanged: if (faceMayShow) faceWanted = true
    onCChanged: faceWanted = faceMayShow
    readonly property var faceMap: faceWanted ? view.texture(c.faceSource) : null
    // A photo is drawn and uploaded only once it is to show: until a card turns, it costs
    // no memory.
    readonly property bool photoWanted: photoKey !== "" && c.pictureVisible && (photoAlpha > 0.005 || burning || scattered)
    readonly property var photoMap: photoWanted ? view.texture(photoKey) : null
    readonly property var labelMap: c.label !== "" ? view.texture("label:" + c.label) : null

    Node {
        position: root.c.transform.rendererPosition
        rotation: root.c.transform.rendererRotation
        scale: root.c.transform.scale

        Model {
            id: cardMesh
            geometry: root.view.plateGeometry
            visible: root.c.meshVisible && !root.scattered && !root.burning
            materials: [
                CardSurfaceMaterial {
                    map: root.backMap
                    specular: 0.25
                    lightDirection: root.view.lightDirection
                },
                // The face, with the photo over it in the same pass.
                CardSurfaceMaterial {
                    map: root.faceMap
                    overlay: root.photoShown ? root.photoMap : root.faceMap
                    overlayAlpha: root.photoShown ? root.photoAlpha : 0
                    alpha: root.faceAlpha
                    specular: 0.2
                    lightDirection: root.view.lightDirection
                },
                CardSurfaceMaterial {
                    plain: true
                    plainColor: Qt.vector3d(0.953, 0.937, 0.902) // #f3efe6
                    specular: 0.1
                    lightDirection: root.view.lightDirection
                }
            ]
        }

        // The photo on its own, a hair above the face, while the card's plate is hidden.
        Model {
            id: picObj
            source: "#Rectangle"
            position: Qt.vector3d(0, 0, -0.035)
            eulerRotation.y: 180
            scale: Qt.vector3d(0.035, 0.05, 1)
            visible: root.photoShown && !cardMesh.visible
            materials: PrincipledMaterial {
                baseColorMap: root.photoMap
                roughness: 0.5
                opacity: root.photoAlpha
                alphaMode: PrincipledMaterial.Blend
            }
        }

        // Burning: the card's sides under a flame front with a glowing edge.
        Model {
            id: burnMesh
            geometry: root.view.plateGeometry
            visible: root.burning && root.c.meshVisible
            materials: [
                CardBurnMaterial { map: root.backMap; progress: root.c.burnProgress },
                CardBurnMaterial { map: root.faceMap; overlay: root.photoMap; overlayAlpha: root.c.pictureVisible && root.photoKey !== "" ? 1 : 0; progress: root.c.burnProgress; mirrored: true },
                CardBurnMaterial { plain: true; progress: root.c.burnProgress }
            ]
        }

        // Scattering and gathering: the card in small pieces.
        Model {
            geometry: root.view.fragmentGeometry
            visible: root.scattered
            materials: [
                CardPiecesMaterial { map: root.backMap; disperse: root.c.cardDisperse },
                CardPiecesMaterial { map: root.faceMap; overlay: root.photoMap; overlayAlpha: root.c.pictureVisible && root.photoKey !== "" ? root.photoAlpha : 0; disperse: root.c.cardDisperse }
            ]
        }

        // The number on the back, painted by the card art: a Qt Quick item inside the 3D
        // scene would cost a 2D pass per card, every frame.
        Model {
            id: textPanel
            source: "#Rectangle"
            position: Qt.vector3d(0, 0, 0.04)
            scale: Qt.vector3d(0.022, 0.011, 1)
            visible: root.c.label !== "" && !root.c.flipped && root.c.meshVisible
            materials: PrincipledMaterial {
                baseColorMap: root.labelMap
                lighting: PrincipledMaterial.NoLighting
                alphaMode: PrincipledMaterial.Blend
            }
        }
    }
}
