import QtQuick
import QtQuick3D

// An effect copy where the card left it: the look of its kind, played from its age.
Node {
    id: root

    property var effect
    property var view

    position: effect ? effect.transform.rendererPosition : Qt.vector3d(0, 0, 0)
    rotation: effect ? effect.transform.rendererRotation : Qt.quaternion(1, 0, 0, 0)

    readonly property var looks: [
        "CardEffects/Teleport.qml", "CardEffects/Splode.qml", "CardEffects/Sparkler.qml",
        "CardEffects/Tentacles.qml", "CardEffects/Ascend.qml", "CardEffects/Aurora.qml",
        "CardEffects/Tornado.qml", "CardEffects/Abducted.qml", "CardEffects/Burst.qml"
    ]

    Loader3D {
        id: look
        Component.onCompleted: look.setSource(root.looks[root.effect.kind], { effect: root.effect, view: root.view })
    }
}
