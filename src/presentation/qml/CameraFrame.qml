import QtQuick
import QtQuick.Window

// The room that a stage's camera draws in: all of it, or the part that the stage's screen
// scaler leaves between its bands. The scaler learns the window's shape here, again at every
// change; the view placed inside fills the frame.
Item {
    id: room
    property var stage: null
    readonly property var scaler: stage ? stage.screenScaler : null
    readonly property rect frame: scaler ? scaler.viewport : Qt.rect(0, 0, 1, 1)
    default property alias content: framed.data

    Binding {
        target: room.scaler
        property: "screen"
        value: Qt.size(room.Window.width, room.Window.height)
        when: room.scaler !== null && room.Window.width > 0 && room.Window.height > 0
    }

    Item {
        id: framed
        objectName: "cameraFrame"
        x: room.width * room.frame.x
        y: room.height * room.frame.y
        width: room.width * room.frame.width
        height: room.height * room.frame.height
    }
}
