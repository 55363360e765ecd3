pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Vellomar.Presentation

// Draws a stage: its camera, its cards and the effects they leave. Everything that moves is
// read from the stage's C++ objects; nothing here decides anything.
View3D {
    id: stageView

    required property var stage

    renderMode: View3D.Inline
    camera: camera
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.NoAA
    }

    // One texture a key for the whole view, made when first needed and kept: the cards and
    // effects that come and go only point at them. The view owns them, so they go with it; the
    // pixels are the art library's, shared by every view.
    property var textures: ({})
    function texture(key) {
        if (!key)
            return null
        let made = textures[key]
        if (!made) {
            made = textureMaker.createObject(textureHolder, { key: key })
            textures[key] = made
        }
        return made
    }
    // A face, photo or number that no card or effect of the stage shows any more is let go,
    // once the views that showed it have let go of it: a table whose pairs are found gives back
    // their memory. Backs, sprites and screens are few and stay.
    function releaseUnusedTextures() {
        const kept = {}
        for (const card of stageView.stage.cards) {
            kept[card.faceSource] = true
            kept["photo:" + card.pictureSource] = true
            kept["label:" + card.label] = true
        }
        for (const effect of stageView.stage.effects) {
            kept[effect.faceSource] = true
            kept["photo:" + effect.pictureSource] = true
        }
        for (const key of Object.keys(textures)) {
            if (kept[key] || !/^(face|photo|label):/.test(key))
                continue
            textures[key].destroy()
            delete textures[key]
        }
    }
    // After the change has reached every card's view, on the next turn of the event loop.
    Timer {
        id: releaseSoon
        interval: 0
        onTriggered: stageView.releaseUnusedTextures()
    }
    Connections {
        target: stageView.stage
        function onCardsChanged() { releaseSoon.restart() }
        function onEffectsChanged() { releaseSoon.restart() }
    }

    Node {
        id: textureHolder
        // The card's meshes, one of each for every card of the view.
        CardGeometry { id: sharedPlate }
        CardGeometry { id: sharedFragments; fragments: true }
    }
    readonly property var plateGeometry: sharedPlate
    readonly property var fragmentGeometry: sharedFragments
    Component {
        id: textureMaker
        Texture {
            property alias key: data.key
            // The level nearest a card's size: blending two levels for every pixel costs
            // software rendering a sixth of its frame.
            generateMipmaps: true
            mipFilter: Texture.Nearest
            textureData: CardTextureData { id: data; library: stageView.stage.art }
        }
    }

    // The close-up tables depend on the view's shape.
    Binding {
        target: stageView.stage
        property: "viewport"
        value: Qt.size(stageView.width, stageView.height)
        when: stageView.width > 0 && stageView.height > 0
    }

    PerspectiveCamera {
        id: camera
        position: stageView.stage.camera.rendererPosition
        rotation: stageView.stage.camera.rendererRotation
        fieldOfView: stageView.stage.fieldOfView
        clipNear: 0.5
        clipFar: 400
    }

    // The looks of the effects, by kind (CardEffectKind).
    readonly property var effectLooks: [
        "CardEffects/Teleport.qml", "CardEffects/Splode.qml", "CardEffects/Sparkler.qml",
        "CardEffects/Tentacles.qml", "CardEffects/Ascend.qml", "CardEffects/Aurora.qml",
        "CardEffects/Tornado.qml", "CardEffects/Abducted.qml", "CardEffects/Burst.qml"
    ]

    // The cards' own shaders, each drawn where it cannot be seen, so that none has to be
    // compiled in the middle of the animation that first needs it. Every side of a card is
    // drawn as the cards draw it: with its art and a photo, with its art alone (no photo to lay
    // over it) and plain, for software rendering makes a shader anew for each kind of texture
    // that it samples. Every effect's look plays its first moments there too, from its start as
    // a real one does, for its particles are drawn in another way while they first come out:
    // its shaders, pipelines, meshes and sprites are then ready before it first plays.
    // Software rendering compiles each shader for a good part of a frame, so the parts come in
    // one at a time after the view's first frame: the table shows and runs on while the rest is
    // made, instead of waiting for all of it together.
    // It all stands just behind the camera: everything is drawn, so every shader is made, but
    // nothing reaches the screen. Particles keep their size whatever the scale of the node they
    // are in, so in front of the camera the sprites of 'Splode and the sparkler would fill the
    // window with their light for the frames they play, and cost software rendering every
    // pixel of it.
    Node {
        id: warmUp
        position: camera.position.minus(camera.forward.times(5))
        scale: Qt.vector3d(0.0002, 0.0002, 0.0002)
        readonly property var anyMap: stageView.texture("back:-18")
        // Not the burst's: it samples the view's textures through texture inputs, which must
        // not go while those textures live on. The fragments' model warms its material.
        readonly property var looks: stageView.effectLooks.filter(look => !look.endsWith("Burst.qml"))
        readonly property int materialParts: 3
        readonly property int parts: materialParts + looks.length
        // How long each look plays: past the moment when all its parts have shown ('Splode's
        // flash and blast ring are gone before half a second).
        readonly property int lookPlayMs: 600
        // The parts in the scene so far, one more every few hundredths of a second, about a
        // frame apart; the looks leave once the last has played, the materials' models stay.
        property int shown: 0
        readonly property bool warming: shown < parts + Math.ceil(lookPlayMs / tick.interval) + 1
        Timer {
            id: tick
            interval: 40
            repeat: true
            running: warmUp.warming
            onTriggered: warmUp.shown += 1
        }
        Repeater3D {
            model: warmUp.warming ? warmUp.looks.length : 0
            delegate: Loader3D {
                id: look
                required property int index
                readonly property string file: warmUp.looks[look.index]
                readonly property bool due: look.index < warmUp.shown - warmUp.materialParts
                onDueChanged: {
                    if (look.due && !look.item)
                        look.setSource(look.file, { view: stageView, effect: standIn })
                }
                QtObject {
                    id: standIn
                    property real age: 0
                    property real lifetime: 1.5
                    property int seed: 1
                    property var transform: QtObject { property vector3d scale: Qt.vector3d(1, 1, 1) }
                    property string faceSource: "back:-18"
                    property string backSource: "back:-18"
                    property string pictureSource: ""
                    property real pictureAlpha: 0
                }
                NumberAnimation {
                    target: standIn
                    property: "age"
                    from: 0
                    to: warmUp.lookPlayMs / 1000
                    duration: warmUp.lookPlayMs
                    running: look.due
                }
            }
        }
        Model {
            visible: warmUp.shown >= 1
            geometry: sharedFragments
            materials: [
                CardPiecesMaterial { map: warmUp.anyMap },
                CardBurstMaterial { map: warmUp.anyMap }
            ]
        }
        Model {
            visible: warmUp.shown >= 1
            geometry: sharedFragments
            materials: [
                CardPiecesMaterial { map: warmUp.anyMap; overlay: null },
                CardBurstMaterial { map: warmUp.anyMap; overlay: null }
            ]
        }
        Model {
            visible: warmUp.shown >= 2
            geometry: sharedPlate
            materials: [
                CardBurnMaterial { map: warmUp.anyMap },
                PrincipledMaterial { baseColorMap: warmUp.anyMap; opacity: 0.5; alphaMode: PrincipledMaterial.Blend },
                CardGlowMaterial {}
            ]
        }
        Model {
            visible: warmUp.shown >= 2
            geometry: sharedPlate
            materials: [
                CardBurnMaterial { map: warmUp.anyMap; overlay: null },
                CardBurnMaterial { plain: true }
            ]
        }
        Model {
            visible: warmUp.shown >= 3
            geometry: sharedPlate
            materials: [
                CardSurfaceMaterial { map: warmUp.anyMap },
                CardSurfaceMaterial { map: warmUp.anyMap; alpha: 0.5; overlayAlpha: 0.5 },
                CardSurfaceMaterial { plain: true }
            ]
        }
    }

    // The cards' own materials light themselves from this light's direction.
    readonly property vector3d lightDirection: sun.forward
    DirectionalLight {
        id: sun
        eulerRotation: Qt.vector3d(-28, -22, 0)
        brightness: 0.85
        ambientColor: Qt.rgba(0.55, 0.55, 0.58, 1)
    }

    // Every card's shadow on the table, in one pass.
    Model {
        geometry: CardShadows { stage: stageView.stage }
        materials: CardShadowMaterial {}
    }

    // The cards' views are a pool that only grows: a card that goes leaves its view to the
    // next card, or blank. Qt Quick 3D's texture inputs must not die while the view's textures
    // live on, and a pool also spares rebuilding every card's view when one card goes.
    ListModel { id: cardSlots }
    function fillCardSlots() {
        while (cardSlots.count < stageView.stage.cards.length)
            cardSlots.append({})
    }
    Connections {
        target: stageView.stage
        function onCardsChanged() { stageView.fillCardSlots() }
    }
    Component.onCompleted: {
        fillCardSlots()
        fillEffectSlots()
    }
    Repeater3D {
        model: cardSlots
        delegate: Card3D {
            required property int index
            card: index < stageView.stage.cards.length ? stageView.stage.cards[index] : null
            view: stageView
        }
    }

    // The effects' views are a pool as well.
    ListModel { id: effectSlots }
    function fillEffectSlots() {
        while (effectSlots.count < stageView.stage.effects.length)
            effectSlots.append({})
    }
    Connections {
        target: stageView.stage
        function onEffectsChanged() { stageView.fillEffectSlots() }
    }
    Repeater3D {
        model: effectSlots
        delegate: CardEffectView {
            required property int index
            effect: index < stageView.stage.effects.length ? stageView.stage.effects[index] : null
            view: stageView
        }
    }
}
