pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D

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
    // effects that come and go only point at them.
    property var textures: ({})
    function texture(key) {
        if (!key)
            return null
        let made = textures[key]
        if (!made) {
            const data = stage.art.texture(key)
            if (!data)
                return null
            made = textureMaker.createObject(textureHolder, { textureData: data })
            textures[key] = made
        }
        return made
    }
    Node { id: textureHolder }
    Component {
        id: textureMaker
        Texture { generateMipmaps: true; mipFilter: Texture.Linear }
    }

    PerspectiveCamera {
        id: camera
        position: stageView.stage.camera.rendererPosition
        rotation: stageView.stage.camera.rendererRotation
        fieldOfView: stageView.stage.fieldOfView
        clipNear: 0.5
        clipFar: 400
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-28, -22, 0)
        brightness: 0.85
        ambientColor: Qt.rgba(0.55, 0.55, 0.58, 1)
    }

    Repeater3D {
        model: stageView.stage.cards
        delegate: Card3D {
            required property var modelData
            card: modelData
            view: stageView
        }
    }

    Repeater3D {
        model: stageView.stage.effects
        delegate: CardEffectView {
            required property var modelData
            effect: modelData
            view: stageView
        }
    }
}
