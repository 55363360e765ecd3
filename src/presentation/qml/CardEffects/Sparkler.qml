pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Vellomar.Presentation

// A sparkler traces the card's edge, throwing white-gold sparks that fall and wink out.
Node {
    id: root
    property var effect
    property var view
    // SpriteParticle3D.Screen, which the linter takes for the window's Screen: light adds up.
    readonly property int screenBlend: 1
    readonly property real age: effect ? effect.age : 0
    // Once round the card's outline in half a second, while the card is still there.
    readonly property real run: Math.min(1, age / 0.5)
    readonly property vector3d tip: {
        const w = 3.5, h = 5, p = run * 2 * (w + h)
        if (p < w) return Qt.vector3d(-w / 2 + p, h / 2, 0)
        if (p < w + h) return Qt.vector3d(w / 2, h / 2 - (p - w), 0)
        if (p < 2 * w + h) return Qt.vector3d(w / 2 - (p - w - h), -h / 2, 0)
        return Qt.vector3d(-w / 2, -h / 2 + (p - 2 * w - h), 0)
    }

    Model {
        source: "#Rectangle"
        position: root.tip
        scale: Qt.vector3d(0.03, 0.03, 1)
        materials: CardGlowMaterial { look: 4; tint: "#ffd060"; tint2: "#ffffff"; strength: root.age < 0.55 ? 1.6 : 0 }
    }
    ParticleSystem3D {
        running: false
        time: root.age * 1000
        seed: root.effect ? root.effect.seed : 0
        useRandomSeed: false
        SpriteParticle3D {
            id: spark
            sprite: root.view.texture("sprite:spark")
            maxAmount: 500
            color: "#ffe9a8"
            colorVariation: Qt.vector4d(0, 0.1, 0.2, 0)
            fadeOutDuration: 200
            billboard: true
            blendMode: root.screenBlend
        }
        ParticleEmitter3D {
            particle: spark
            position: root.tip
            emitRate: root.age < 0.5 ? 700 : 0
            lifeSpan: 1000
            lifeSpanVariation: 350
            particleScale: 0.28
            particleEndScale: 0.04
            particleScaleVariation: 0.08
            velocity: VectorDirection3D { direction: Qt.vector3d(0, 2, -1); directionVariation: Qt.vector3d(7, 7, 4) }
        }
        Gravity3D { magnitude: 9; direction: Qt.vector3d(0, -1, 0) }
    }
}
