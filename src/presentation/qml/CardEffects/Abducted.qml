pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Vellomar.Presentation

// A saucer swoops in over the card, lights it up with its beam, takes it aboard and is gone.
Node {
    id: root
    property var effect
    property var view
    readonly property real age: effect ? effect.age : 0
    // In from the top left, hovering just over the card's top edge (so that it shows over the
    // top row of a full table too), then off to the top right.
    readonly property real arrive: Math.min(1, age / 0.6)
    readonly property real leave: Math.max(0, (age - 2.3) / 0.7)
    readonly property real beam: Math.min(1, Math.max(0, (age - 0.5) / 0.25)) * (1 - Math.min(1, Math.max(0, (age - 2.1) / 0.3)))
    readonly property real ease: 1 - Math.pow(1 - arrive, 3)

    Node {
        id: saucer
        position: Qt.vector3d(-9 * (1 - root.ease) + 12 * root.leave * root.leave,
                              6.4 - 4 * root.ease + 8 * root.leave * root.leave + Math.sin(root.age * 5) * 0.15, 0)
        eulerRotation: Qt.vector3d(12, root.age * 140, 8 * Math.sin(root.age * 3))

        Model {
            geometry: SphereGeometry { rings: 12; segments: 32 }
            scale: Qt.vector3d(0.055, 0.012, 0.055)
            materials: PrincipledMaterial { baseColor: "#d6dde6"; metalness: 0.35; roughness: 0.3 }
        }
        Model {
            geometry: SphereGeometry { rings: 10; segments: 20 }
            position: Qt.vector3d(0, 0.55, 0)
            scale: Qt.vector3d(0.022, 0.016, 0.022)
            materials: PrincipledMaterial { baseColor: "#7ff6ff"; opacity: 0.75; alphaMode: PrincipledMaterial.Blend; roughness: 0.05; emissiveFactor: Qt.vector3d(0.1, 0.35, 0.4) }
        }
        Repeater3D {
            model: 8
            Model {
                id: light
                required property int index
                geometry: SphereGeometry { rings: 4; segments: 6 }
                readonly property real a: light.index / 8 * Math.PI * 2
                position: Qt.vector3d(Math.cos(light.a) * 2.35, -0.1, Math.sin(light.a) * 2.35)
                scale: Qt.vector3d(0.0035, 0.0035, 0.0035)
                readonly property bool lit: (Math.floor(root.age * 8) + light.index) % 2 === 0
                materials: PrincipledMaterial {
                    baseColor: light.lit ? "#fff27a" : "#806a20"
                    lighting: PrincipledMaterial.NoLighting
                }
            }
        }
        // The beam, from the saucer's belly down past the card.
        Model {
            source: "#Cone"
            position: Qt.vector3d(0, -2.7, 0)
            eulerRotation.x: 0
            scale: Qt.vector3d(0.03, 0.054, 0.03)
            visible: root.beam > 0.01
            materials: CardGlowMaterial { look: 1; age: root.age; tint: "#7dffb8"; tint2: "#eaffff"; strength: root.beam * 0.85 }
        }
    }
}
