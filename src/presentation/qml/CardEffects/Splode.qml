pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Vellomar.Presentation

// A fireball: a flash, a ball of flame that swells and rises into smoke, and sparks thrown out.
Node {
    id: root
    property var effect
    property var view
    // SpriteParticle3D.Screen, which the linter takes for the window's Screen: light adds up.
    readonly property int screenBlend: 1
    readonly property real age: effect ? effect.age : 0

    // The flash and the blast ring. Each is gone once its light has faded: a quad drawn at
    // strength 0 still costs software rendering every pixel it covers, and the ring's grows.
    readonly property real flash: Math.max(0, 1.4 - root.age * 3)
    readonly property real blast: Math.max(0, 1 - root.age * 2.2)
    Model {
        source: "#Rectangle"
        visible: root.flash > 0
        scale: Qt.vector3d(0.12 * Math.min(1, root.age * 8), 0.12 * Math.min(1, root.age * 8), 1)
        materials: CardGlowMaterial { look: 4; tint: "#ff7a1a"; tint2: "#fff6d0"; strength: root.flash }
    }
    Model {
        source: "#Rectangle"
        visible: root.blast > 0
        scale: Qt.vector3d(0.04 + root.age * 0.16, 0.04 + root.age * 0.16, 1)
        materials: CardGlowMaterial { look: 0; tint: "#ff9a30"; tint2: "#fff0b0"; strength: root.blast }
    }
    ParticleSystem3D {
        running: false
        time: root.age * 1000
        seed: root.effect ? root.effect.seed : 0
        useRandomSeed: false
        SpriteParticle3D {
            id: flame
            sprite: root.view.texture("sprite:glow")
            maxAmount: 160
            color: "#ff8a20"
            colorVariation: Qt.vector4d(0.1, 0.2, 0.1, 0)
            fadeInDuration: 40
            fadeOutDuration: 500
            billboard: true
            blendMode: root.screenBlend
        }
        SpriteParticle3D {
            id: smoke
            sprite: root.view.texture("sprite:smoke")
            maxAmount: 60
            color: "#a09a94"
            colorVariation: Qt.vector4d(0.05, 0.05, 0.05, 0.1)
            fadeInDuration: 400
            fadeOutDuration: 700
            billboard: true
        }
        SpriteParticle3D {
            id: spark
            sprite: root.view.texture("sprite:spark")
            maxAmount: 120
            color: "#ffd27a"
            fadeOutDuration: 250
            billboard: true
            blendMode: root.screenBlend
        }
        ParticleEmitter3D {
            particle: smoke
            shape: ParticleShape3D { type: ParticleShape3D.Sphere; extents: Qt.vector3d(1.2, 1.2, 1.2) }
            emitBursts: EmitBurst3D { time: 350; amount: 18; duration: 300 }
            lifeSpan: 1500
            lifeSpanVariation: 300
            particleScale: 0.5
            particleEndScale: 1.6
            particleRotationVariation: Qt.vector3d(0, 0, 180)
            particleRotationVelocityVariation: Qt.vector3d(0, 0, 60)
            velocity: VectorDirection3D { direction: Qt.vector3d(0, 2.2, 0); directionVariation: Qt.vector3d(2, 1.2, 2) }
        }
        ParticleEmitter3D {
            particle: flame
            shape: ParticleShape3D { type: ParticleShape3D.Sphere; extents: Qt.vector3d(0.8, 0.8, 0.8) }
            emitBursts: EmitBurst3D { time: 0; amount: 140; duration: 250 }
            lifeSpan: 700
            lifeSpanVariation: 250
            particleScale: 1.6
            particleEndScale: 0.5
            velocity: VectorDirection3D { direction: Qt.vector3d(0, 1.5, 0); directionVariation: Qt.vector3d(5, 5, 5) }
        }
        ParticleEmitter3D {
            particle: spark
            emitBursts: EmitBurst3D { time: 0; amount: 90; duration: 100 }
            lifeSpan: 1000
            lifeSpanVariation: 300
            particleScale: 0.25
            particleEndScale: 0.05
            velocity: VectorDirection3D { direction: Qt.vector3d(0, 4, 0); directionVariation: Qt.vector3d(12, 10, 12) }
        }
        Gravity3D { particles: [spark]; magnitude: 12; direction: Qt.vector3d(0, -1, 0) }
    }
}
