import QtQuick
import QtQuick3D

// Draws a stage: its camera, its cards and the effects they leave. Everything that moves is
// read from the stage's C++ objects; nothing here decides anything.
View3D {
    id: view

    required property var stage

    renderMode: View3D.Inline
    camera: camera
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.NoAA
    }

    PerspectiveCamera {
        id: camera
        position: view.stage.camera.rendererPosition
        rotation: view.stage.camera.rendererRotation
        fieldOfView: view.stage.fieldOfView
        clipNear: 0.5
        clipFar: 400
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-28, -22, 0)
        brightness: 0.85
        ambientColor: Qt.rgba(0.55, 0.55, 0.58, 1)
    }

    Repeater3D {
        model: view.stage.cards
        delegate: Card3D {
            required property var modelData
            card: modelData
            art: view.stage.art
        }
    }

    Repeater3D {
        model: view.stage.effects
        delegate: CardEffectView {
            required property var modelData
            effect: modelData
            art: view.stage.art
        }
    }
}
