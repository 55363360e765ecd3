pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Vellomar.Presentation

// A column of warm light opens over the card and motes rise up it as the card is taken up.
Node {
    id: root
    property var effect
    property var view
    // SpriteParticle3D.Screen, which the linter takes for the window's Screen: light adds up.
    readonly property int screenBlend: 1
    readonly property real age: effect ? effect.age : 0
    readonly property real open: Math.min(1, age / 0.35)
    readonly property real fade: 1 - Math.max(0, (age - 1.4) / 0.6)

    Model {
        source: "#Cylinder"
        position: Qt.vector3d(0, 5, 0.5)
        scale: Qt.vector3d(0.03 * root.open, 0.2, 0.03 * root.open)
        materials: CardGlowMaterial { look: 1; age: root.age; tint: "#ffc850"; tint2: "#fffbe8"; strength: root.fade }
    }
    Model {
        source: "#Rectangle"
        position: Qt.vector3d(0, -2.6, 0)
        eulerRotation.x: -75
        scale: Qt.vector3d(0.07 * root.open, 0.07 * root.open, 1)
        materials: CardGlowMaterial { look: 0; tint: "#ffb830"; tint2: "#ffffff"; strength: root.fade * 1.3 }
    }
    ParticleSystem3D {
        running: false
        time: root.age * 1000
        seed: root.effect ? root.effect.seed : 0
        useRandomSeed: false
        SpriteParticle3D {
            id: mote
            sprite: root.view.texture("sprite:glow")
            maxAmount: 240
            color: "#ffe08a"
            colorVariation: Qt.vector4d(0.05, 0.1, 0.2, 0)
            fadeInDuration: 150
            fadeOutDuration: 400
            billboard: true
            blendMode: root.screenBlend
        }
        ParticleEmitter3D {
            particle: mote
            shape: ParticleShape3D { type: ParticleShape3D.Cylinder; extents: Qt.vector3d(1.8, 2.5, 1.8) }
            emitRate: root.age < 1.3 ? 160 : 0
            lifeSpan: 1100
            lifeSpanVariation: 300
            particleScale: 0.3
            particleEndScale: 0.08
            velocity: VectorDirection3D { direction: Qt.vector3d(0, 8, 0); directionVariation: Qt.vector3d(0.5, 3, 0.5) }
        }
    }
}
