pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Vellomar.Presentation

// A ring of light that pulls the card away: a beam stands up, rings run along it, motes rise.
Node {
    id: root
    property var effect
    property var view
    // SpriteParticle3D.Screen, which the linter takes for the window's Screen: light adds up.
    readonly property int screenBlend: 1
    readonly property real age: effect ? effect.age : 0
    readonly property real life: effect ? effect.lifetime : 1.5
    readonly property real fade: 1 - Math.max(0, (age - life + 0.5) / 0.5)

    Model {
        source: "#Cylinder"
        position: Qt.vector3d(0, 1.5, 0)
        scale: Qt.vector3d(0.024 * Math.min(1, root.age * 5), 0.14, 0.024 * Math.min(1, root.age * 5))
        materials: CardGlowMaterial { look: 1; age: root.age; tint: "#3fd0ff"; tint2: "#e8fdff"; strength: 1.2 * root.fade }
    }
    Repeater3D {
        model: 3
        Model {
            id: ring
            required property int index
            readonly property real t: (root.age * 1.6 + index / 3) % 1
            source: "#Rectangle"
            eulerRotation.x: -80
            position: Qt.vector3d(0, -3 + t * 8, 0)
            scale: Qt.vector3d(0.05 * (1.2 - t * 0.5), 0.05 * (1.2 - t * 0.5), 1)
            materials: CardGlowMaterial { look: 0; tint: "#40c8ff"; tint2: "#ffffff"; strength: (1 - ring.t) * root.fade * 1.4 }
        }
    }
    ParticleSystem3D {
        running: false
        time: root.age * 1000
        seed: root.effect ? root.effect.seed : 0
        useRandomSeed: false
        SpriteParticle3D {
            id: mote
            sprite: root.view.texture("sprite:spark")
            maxAmount: 200
            color: "#aef4ff"
            colorVariation: Qt.vector4d(0.1, 0.1, 0, 0)
            fadeInDuration: 100
            fadeOutDuration: 300
            billboard: true
            blendMode: root.screenBlend
        }
        ParticleEmitter3D {
            particle: mote
            shape: ParticleShape3D { type: ParticleShape3D.Cylinder; extents: Qt.vector3d(2, 3, 2) }
            emitRate: 140
            lifeSpan: 900
            lifeSpanVariation: 300
            particleScale: 0.22
            particleEndScale: 0.05
            particleScaleVariation: 0.1
            velocity: VectorDirection3D { direction: Qt.vector3d(0, 6, 0); directionVariation: Qt.vector3d(0.6, 2, 0.6) }
        }
    }
}
