pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Vellomar.Presentation

// A waving curtain of green and violet light unfurls over the card and carries it off.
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
                tint: curtain.index == 1 ? "#50ffb0" : "#30f0a0"
                tint2: curtain.index == 2 ? "#c070ff" : "#a060ff"
                strength: root.fade * (1.2 - curtain.index * 0.2)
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
            color: "#d8fff0"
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
