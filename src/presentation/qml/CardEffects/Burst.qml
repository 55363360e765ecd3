pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Vellomar.Presentation

// The card's own mesh flying apart: its pieces are thrown out, tumble, fall and fade.
Node {
    id: root
    property var effect
    property var view
    readonly property real age: effect ? effect.age : 0

    readonly property var backMap: root.view.texture(root.effect ? root.effect.backSource : "")
    readonly property var faceMap: root.view.texture(root.effect ? root.effect.faceSource : "")
    readonly property var photoMap: root.effect && root.effect.pictureSource !== "" ? root.view.texture("photo:" + root.effect.pictureSource) : null

    scale: root.effect ? root.effect.transform.scale : Qt.vector3d(1, 1, 1)

    Model {
        geometry: root.view.fragmentGeometry
        materials: [
            CardBurstMaterial { map: root.backMap; age: root.age },
            CardBurstMaterial { map: root.faceMap; overlay: root.photoMap; overlayAlpha: root.effect && root.effect.pictureSource !== "" ? root.effect.pictureAlpha : 0; age: root.age }
        ]
    }
    Model {
        source: "#Rectangle"
        scale: Qt.vector3d(0.09 * Math.min(1, root.age * 10), 0.09 * Math.min(1, root.age * 10), 1)
        materials: CardGlowMaterial { look: 4; tint: "#ffffff"; tint2: "#ffffff"; strength: Math.max(0, 0.9 - root.age * 4) }
    }
}
