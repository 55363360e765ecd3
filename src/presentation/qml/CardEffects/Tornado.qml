pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Vellomar.Presentation

// A turning funnel of dust touches down on the card, whirls it away and lifts off.
Node {
    id: root
    property var effect
    property var view
    readonly property real age: effect ? effect.age : 0
    readonly property real grow: Math.min(1, age / 0.6)
    readonly property real fade: 1 - Math.max(0, (age - 2.3) / 0.7)

    Repeater3D {
        model: 2
        Model {
            id: funnel
            required property int index
            source: "#Cone"
            // The cone stands point up: turned over, its wide mouth is the funnel's top.
            eulerRotation: Qt.vector3d(180, root.age * (funnel.index ? -260 : 320), 0)
            position: Qt.vector3d(Math.sin(root.age * 3) * 0.3, 4.6 * root.grow, 0)
            scale: Qt.vector3d(0.05 - funnel.index * 0.012, 0.1 * root.grow, 0.05 - funnel.index * 0.012)
            materials: CardGlowMaterial {
                look: 3
                age: root.age * (funnel.index ? 1.3 : 1)
                tint: "#9c8a6e"
                tint2: "#e8dcc4"
                strength: root.fade * (funnel.index ? 0.7 : 1.0)
            }
        }
    }
    ParticleSystem3D {
        running: false
        time: root.age * 1000
        seed: root.effect ? root.effect.seed : 0
        useRandomSeed: false
        SpriteParticle3D {
            id: dust
            sprite: root.view.texture("sprite:smoke")
            maxAmount: 260
            color: "#b3a288"
            colorVariation: Qt.vector4d(0.05, 0.05, 0.05, 0.1)
            fadeInDuration: 150
            fadeOutDuration: 500
            billboard: true
        }
        ParticleEmitter3D {
            particle: dust
            shape: ParticleShape3D { type: ParticleShape3D.Cylinder; extents: Qt.vector3d(1.2, 0.3, 1.2) }
            emitRate: root.age < 2.3 ? 120 : 0
            lifeSpan: 1400
            particleScale: 0.3
            particleEndScale: 0.9
            velocity: VectorDirection3D { direction: Qt.vector3d(0, 5, 0); directionVariation: Qt.vector3d(1, 1.5, 1) }
        }
        PointRotator3D { particles: [dust]; magnitude: 400; direction: Qt.vector3d(0, 1, 0) }
    }
}
