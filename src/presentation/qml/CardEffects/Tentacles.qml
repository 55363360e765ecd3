import QtQuick
import QtQuick3D
import Vellomar.Presentation

// Purple tentacles curl up from below the card, wrap it and drag it down.
Node {
    id: root
    property var effect
    property var view
    readonly property real age: effect ? effect.age : 0

    // Six arms of beads, worked out in one table: each bead's colour darkens along its arm.
    Model {
        geometry: SphereGeometry {}
        instancing: TentacleBeads {
            age: root.age
            seed: root.effect ? root.effect.seed : 0
        }
        materials: PrincipledMaterial {
            baseColor: "white"
            roughness: 0.35
            specularAmount: 0.6
            emissiveFactor: Qt.vector3d(0.06, 0.0, 0.09)
        }
    }
}
