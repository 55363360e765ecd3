pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Vellomar.Presentation

// Purple tentacles curl up from below the card, wrap it and drag it down.
Node {
    id: root
    property var effect
    property var view
    readonly property real age: effect ? effect.age : 0
    // They reach up for half a second, hold, then sink away with their catch.
    readonly property real reach: Math.min(1, age / 0.5)
    readonly property real sink: Math.max(0, (age - 0.6) / 1.2)
    readonly property int segments: 30

    Repeater3D {
        model: 6
        Node {
            id: arm
            required property int index
            readonly property real side: index % 2 ? 1 : -1
            readonly property real baseX: (index - 2.5) * 0.9
            readonly property real phase: index * 1.7 + (root.effect ? root.effect.seed % 7 : 0)
            Repeater3D {
                model: root.segments
                Model {
                    id: bead
                    required property int index
                    readonly property real s: bead.index / (root.segments - 1)
                    // Along the arm: up from below, curling in at its tip.
                    readonly property real grown: Math.min(1, root.reach * 1.25 - bead.s * 0.25)
                    readonly property real curl: bead.s * bead.s * (2.6 + Math.sin(root.age * 5 + arm.phase) * 0.5) * arm.side
                    readonly property real length: 7.5 * bead.grown
                    source: "#Sphere"
                    position: Qt.vector3d(arm.baseX + Math.sin(bead.curl) * bead.length * 0.35 * bead.s,
                                          -2.8 + Math.cos(bead.curl * 0.6) * bead.length * bead.s - root.sink * 9,
                                          -0.4 + Math.sin(bead.s * 3 + root.age * 4 + arm.phase) * 0.5)
                    readonly property real r: (0.5 - 0.4 * bead.s) * Math.min(1, bead.grown * 2)
                    scale: Qt.vector3d(bead.r * 0.02, bead.r * 0.02, bead.r * 0.02)
                    visible: bead.grown > 0
                    materials: PrincipledMaterial {
                        baseColor: Qt.rgba(0.42 + 0.25 * (1 - bead.s), 0.16 + 0.12 * bead.s, 0.55 + 0.2 * bead.s, 1)
                        roughness: 0.35
                        specularAmount: 0.6
                        emissiveFactor: Qt.vector3d(0.06, 0.0, 0.09)
                    }
                }
            }
        }
    }
}
