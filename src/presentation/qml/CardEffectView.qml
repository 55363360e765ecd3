pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D

// An effect copy where the card left it: the look of its kind, played from its age. A view is
// a slot of the stage's pool. The burst's look samples the view's textures through texture
// inputs, which must not go while those textures live on: once loaded it stays, hidden while
// the slot shows another look or none. The other looks come and go with their effects.
Node {
    id: root

    property var effect
    property var view

    visible: effect !== null && effect !== undefined
    position: effect ? effect.transform.rendererPosition : Qt.vector3d(0, 0, 0)
    rotation: effect ? effect.transform.rendererRotation : Qt.quaternion(1, 0, 0, 0)

    readonly property var looks: view.effectLooks
    readonly property int kind: effect ? effect.kind : -1
    readonly property int burst: 8
    property var loaded: []
    onKindChanged: {
        if (kind >= 0 && loaded.indexOf(kind) < 0)
            loaded = loaded.concat([kind])
    }
    Component.onCompleted: {
        if (kind >= 0)
            loaded = [kind]
    }

    Repeater3D {
        model: root.looks.length
        delegate: Loader3D {
            id: look
            required property int index
            active: look.index === root.burst ? root.loaded.indexOf(look.index) >= 0 : root.kind === look.index
            visible: root.kind === look.index
            onActiveChanged: {
                if (active)
                    look.setSource(root.looks[look.index], { view: root.view })
            }
            Component.onCompleted: {
                if (active)
                    look.setSource(root.looks[look.index], { view: root.view })
            }
            Binding {
                target: look.item
                property: "effect"
                value: root.kind === look.index ? root.effect : null
                when: look.item !== null
            }
        }
    }
}
