import QtQuick
import QtQuick3D
import Vellomar.Presentation

// The waiting room's demo around its two cards: a phone lying under them, its screen in one of
// the game's looks, and a pointing hand that comes in and presses a card. The cards themselves
// are the stage's; this draws the rest from the demo's objects.
Node {
    id: root

    required property var demo
    required property var view

    readonly property var phone: demo ? demo.phone : null
    readonly property var hand: demo ? demo.hand : null

    // The phone: a dark handset with a metal rim, its screen, the speaker slot and the lens.
    Node {
        visible: root.phone !== null && root.phone.shown
        position: root.phone ? root.phone.transform.rendererPosition : Qt.vector3d(0, 0, 0)

        Model {
            geometry: CardGeometry { size: Qt.size(6.2, 15.6); radius: 0.9; thickness: 0.5 }
            materials: [
                PrincipledMaterial { baseColor: "#16191e"; roughness: 0.25; specularAmount: 0.8 },
                PrincipledMaterial { baseColor: "#2b3038"; roughness: 0.5 },
                PrincipledMaterial { baseColor: "#9aa3ad"; metalness: 0.85; roughness: 0.3 }
            ]
        }
        Model {
            position: Qt.vector3d(0, 0, 0.26)
            geometry: CardGeometry { size: Qt.size(5.5, 13.4); radius: 0.55; thickness: 0.01 }
            materials: [
                PrincipledMaterial {
                    baseColorMap: root.phone ? root.view.texture(root.phone.screenTexture) : null
                    lighting: PrincipledMaterial.NoLighting
                },
                PrincipledMaterial { baseColor: "#000000" },
                PrincipledMaterial { baseColor: "#000000" }
            ]
        }
        // The speaker slot and the lens in the top bezel.
        Model {
            position: Qt.vector3d(0, 7.1, 0.27)
            geometry: CardGeometry { size: Qt.size(1.5, 0.22); radius: 0.11; thickness: 0.01 }
            materials: PrincipledMaterial { baseColor: "#3a3f47"; roughness: 0.4 }
        }
        Model {
            source: "#Sphere"
            position: Qt.vector3d(1.15, 7.1, 0.26)
            scale: Qt.vector3d(0.0026, 0.0026, 0.0008)
            materials: PrincipledMaterial { baseColor: "#0d2a3f"; roughness: 0.1; specularAmount: 1 }
        }
        // The side buttons.
        Repeater3D {
            model: [{ y: 3.6, length: 1.6, x: 3.12 }, { y: 4.8, length: 0.9, x: -3.12 }, { y: 3.5, length: 0.9, x: -3.12 }]
            delegate: Model {
                id: sideButton
                required property var modelData
                position: Qt.vector3d(sideButton.modelData.x, sideButton.modelData.y, 0)
                eulerRotation.y: 90
                geometry: CardGeometry { size: Qt.size(0.26, sideButton.modelData.length); radius: 0.12; thickness: 0.16 }
                materials: PrincipledMaterial { baseColor: "#8d969f"; metalness: 0.8; roughness: 0.35 }
            }
        }
    }

    // The hand: a right hand seen from its back, the finger along +y towards the card. It
    // presses by reaching along its finger.
    Node {
        id: handNode
        visible: root.hand !== null && root.hand.shown
        position: root.hand ? root.hand.transform.rendererPosition : Qt.vector3d(0, 0, 0)
        rotation: root.hand ? root.hand.aim : Qt.quaternion(1, 0, 0, 0)
        scale: Qt.vector3d(1.3, 1.3, 1.3)
        readonly property bool pointing: root.hand !== null && root.hand.pointing
        readonly property real press: root.hand ? root.hand.press : 0
        // The pose eases between its states; the states and their timing are the demo's.
        property real relax: pointing ? 0 : 1
        Behavior on relax { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

        Node {
            // The finger's tip ends over the card; the press reaches a little further.
            position: Qt.vector3d(0, -0.6 + handNode.press * 0.4, 0)

            // Palm and back of the hand.
            Model {
                source: "#Sphere"
                scale: Qt.vector3d(0.021, 0.022, 0.009)
                materials: [skin]
            }
            // The sleeve and its cuff.
            Model {
                source: "#Cylinder"
                position: Qt.vector3d(0.05, -2.05, -0.05)
                scale: Qt.vector3d(0.017, 0.022, 0.012)
                materials: PrincipledMaterial { baseColor: "#3f6fb5"; roughness: 0.8 }
            }
            Model {
                source: "#Cylinder"
                position: Qt.vector3d(0.05, -1.0, -0.05)
                scale: Qt.vector3d(0.0185, 0.004, 0.0135)
                materials: PrincipledMaterial { baseColor: "#f3efe6"; roughness: 0.7 }
            }

            Finger { // index
                x: -0.6; y: 0.8
                lengths: [0.95, 0.62, 0.5]
                curls: [4 + 18 * handNode.relax, 6 + 22 * handNode.relax, 4 + 14 * handNode.relax]
            }
            Finger { // middle
                x: -0.12; y: 0.95
                lengths: [0.9, 0.6, 0.48]
                curls: [78 - 18 * handNode.relax, 92 - 20 * handNode.relax, 70 - 15 * handNode.relax]
            }
            Finger { // ring
                x: 0.34; y: 0.85
                lengths: [0.82, 0.55, 0.45]
                curls: [82 - 18 * handNode.relax, 94 - 20 * handNode.relax, 70 - 15 * handNode.relax]
            }
            Finger { // little
                x: 0.76; y: 0.62
                radius: 0.17
                lengths: [0.62, 0.42, 0.36]
                curls: [86 - 18 * handNode.relax, 94 - 20 * handNode.relax, 70 - 15 * handNode.relax]
            }
            Finger { // thumb, across the curled fingers
                x: -0.95; y: -0.35; z: -0.1
                radius: 0.24
                eulerRotation.z: 38 + 12 * handNode.relax
                eulerRotation.y: -25
                lengths: [0.75, 0.62]
                curls: [22, 28]
            }
        }
    }

    PrincipledMaterial {
        id: skin
        baseColor: "#efc39f"
        roughness: 0.62
        specularAmount: 0.3
    }

    // One finger: its segments in turn, each bent towards the palm (-z) at its joint.
    component Finger: Node {
        id: finger
        property var lengths: [0.9, 0.6, 0.5]
        property var curls: [0, 0, 0]
        property real radius: 0.21
        Node {
            eulerRotation.x: -(finger.curls[0] || 0)
            Segment { length: finger.lengths[0]; radius: finger.radius }
            Node {
                y: finger.lengths[0]
                visible: finger.lengths.length > 1
                eulerRotation.x: -(finger.curls[1] || 0)
                Segment { length: finger.lengths[1] || 0; radius: finger.radius * 0.94 }
                Node {
                    y: finger.lengths[1] || 0
                    visible: finger.lengths.length > 2
                    eulerRotation.x: -(finger.curls[2] || 0)
                    Segment { length: finger.lengths[2] || 0; radius: finger.radius * 0.88; tip: true }
                }
            }
        }
    }
    // A rounded segment from its joint along +y.
    component Segment: Node {
        id: segment
        property real length: 1
        property real radius: 0.2
        property bool tip: false
        PrincipledMaterial {
            id: skin
            baseColor: "#efc39f"
            roughness: 0.62
            specularAmount: 0.3
        }
        Model {
            source: "#Sphere"
            scale: Qt.vector3d(segment.radius * 0.02, segment.radius * 0.02, segment.radius * 0.018)
            materials: [skin]
        }
        Model {
            source: "#Cylinder"
            y: segment.length / 2
            scale: Qt.vector3d(segment.radius * 0.02, segment.length / 100, segment.radius * 0.018)
            materials: [skin]
        }
        Model {
            source: "#Sphere"
            y: segment.length
            scale: Qt.vector3d(segment.radius * 0.02, segment.radius * 0.02, segment.radius * 0.018)
            materials: [skin]
        }
        // The nail, on the back of the finger's tip.
        Model {
            visible: segment.tip
            source: "#Sphere"
            position: Qt.vector3d(0, segment.length * 0.62, segment.radius * 0.72)
            scale: Qt.vector3d(segment.radius * 0.014, segment.length * 0.009, segment.radius * 0.004)
            materials: PrincipledMaterial { baseColor: "#f6d9c8"; roughness: 0.3; specularAmount: 0.6 }
        }
    }
}
