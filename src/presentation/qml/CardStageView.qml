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
    Node { id: textureHolder }
    Component {
        id: textureMaker
        Texture {
            property alias key: data.key
            generateMipmaps: true
            mipFilter: Texture.Linear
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

    // The cards' own shaders, each drawn from the start too small to see, so that none has to
    // be compiled in the middle of the animation that first needs it.
    Node {
        id: warmUp
        position: Qt.vector3d(camera.position.x, camera.position.y, camera.position.z - 5)
        scale: Qt.vector3d(0.0002, 0.0002, 0.0002)
        readonly property var anyMap: stageView.texture("back:-18")
        Model {
            geometry: CardGeometry { fragments: true }
            materials: [
                CardPiecesMaterial { map: warmUp.anyMap },
                CardBurstMaterial { map: warmUp.anyMap }
            ]
        }
        Model {
            geometry: CardGeometry {}
            materials: [
                CardBurnMaterial { map: warmUp.anyMap },
                PrincipledMaterial { baseColorMap: warmUp.anyMap; opacity: 0.5; alphaMode: PrincipledMaterial.Blend },
                CardGlowMaterial {}
            ]
        }
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-28, -22, 0)
        brightness: 0.85
        ambientColor: Qt.rgba(0.55, 0.55, 0.58, 1)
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
