pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Vellomar.Presentation

// Waving curtains of green, teal, violet and rose light unfurl over the card and carry it off.
Node {
    id: root
    property var effect
    property var view
    // SpriteParticle3D.Screen, which the linter takes for the window's Screen: light adds up.
    readonly property int screenBlend: 1
    readonly property real age: effect ? effect.age : 0
    readonly property real open: Math.min(1, age / 0.5)
    readonly property real fade: 1 - Math.max(0, (age - 1.3) / 0.7)

    Repeater3D {
        model: 3
        Model {
            id: curtain
            required property int index
            source: "#Rectangle"
            position: Qt.vector3d((curtain.index - 1) * 1.2, 2.5 + curtain.index * 0.5, curtain.index * 0.6)
            eulerRotation.y: (curtain.index - 1) * 18
            scale: Qt.vector3d(0.1 - curtain.index * 0.015, 0.13 * root.open, 1)
            materials: CardGlowMaterial {
                look: 2
                age: root.age
                seed: curtain.index * 3.1
                tint: ["#38f09a", "#3fe6d0", "#7cf06a"][curtain.index]
                tint2: ["#b060ff", "#ff5cc0", "#7a66ff"][curtain.index]
                strength: root.fade * (1.0 - curtain.index * 0.15)
            }
        }
    }
    ParticleSystem3D {
        running: false
        time: root.age * 1000
        seed: root.effect ? root.effect.seed : 0
        useRandomSeed: false
        SpriteParticle3D {
            id: glint
            sprite: root.view.texture("sprite:spark")
            maxAmount: 120
            color: "#f0e8ff"
            fadeInDuration: 300
            fadeOutDuration: 400
            billboard: true
            blendMode: root.screenBlend
        }
        ParticleEmitter3D {
            particle: glint
            position: Qt.vector3d(0, 4, 0)
            shape: ParticleShape3D { type: ParticleShape3D.Cube; extents: Qt.vector3d(5, 4, 1) }
            emitRate: root.age < 1.4 ? 50 : 0
            lifeSpan: 900
            particleScale: 0.16
            particleEndScale: 0.02
            velocity: VectorDirection3D { direction: Qt.vector3d(0, 0.8, 0); directionVariation: Qt.vector3d(0.4, 0.4, 0.4) }
        }
    }
}
