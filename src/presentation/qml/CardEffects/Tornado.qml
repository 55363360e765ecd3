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
                tint: "#5f6b76"
                tint2: "#d5dde3"
                strength: root.fade * (funnel.index ? 0.55 : 0.8)
            }
        }
    }
    // Dust and debris whirl round the funnel at every height, the wider the higher, so that
    // the turning cone itself shows rather than a cloud above it.
    ParticleSystem3D {
        running: false
        time: root.age * 1000
        seed: root.effect ? root.effect.seed : 0
        useRandomSeed: false
        SpriteParticle3D {
            id: dust
            sprite: root.view.texture("sprite:smoke")
            maxAmount: 240
            color: "#8f969c"
            colorVariation: Qt.vector4d(0.06, 0.06, 0.06, 0.1)
            fadeInDuration: 150
            fadeOutDuration: 350
            billboard: true
        }
        Repeater3D {
            model: 4
            ParticleEmitter3D {
                id: ring
                required property int index
                particle: dust
                position: Qt.vector3d(0, 0.3 + ring.index * 1.6 * root.grow, 0)
                shape: ParticleShape3D {
                    type: ParticleShape3D.Cylinder
                    extents: Qt.vector3d(0.35 + ring.index * 0.5, 0.4, 0.35 + ring.index * 0.5)
                    fill: false
                }
                emitRate: root.age < 2.3 ? 30 + ring.index * 8 : 0
                lifeSpan: 800
                particleScale: 0.16 + ring.index * 0.05
                particleEndScale: 0.3 + ring.index * 0.08
                velocity: VectorDirection3D { direction: Qt.vector3d(0, 1.6, 0); directionVariation: Qt.vector3d(0.2, 0.4, 0.2) }
            }
        }
        PointRotator3D { particles: [dust]; magnitude: 720; direction: Qt.vector3d(0, 1, 0) }
    }
}
