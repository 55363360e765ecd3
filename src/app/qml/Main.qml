import QtQuick
import QtQuick.Window
import Vellomar.Presentation

// The game's window. Screens are laid out for 540 by 960 and scaled to the window; the longer
// side gets the extra room, so a screen fits any shape from 9:21 to 16:9.
Window {
    id: window
    required property var shell

    readonly property bool landscape: width > height
    readonly property real canvasScale: landscape ? Math.min(width / 960, height / 540)
                                                  : Math.min(width / 540, height / 960)

    width: 540
    height: 960
    minimumWidth: 270
    minimumHeight: 360
    visible: false
    title: qsTr("Vellomar")
    color: Theme.backdropBottom

    Component.onCompleted: {
        Theme.look = shell.theme
        Theme.pixelScale = Qt.binding(() => window.canvasScale * Screen.devicePixelRatio)
    }
    Binding { target: Theme; property: "canvasScale"; value: window.canvasScale }
    Binding { target: window.shell; property: "canvasScale"; value: window.canvasScale }
    Binding { target: Theme; property: "windowShown"; value: window.shell.drawn }

    Connections {
        target: window.shell
        function onShowScene(url, controller) {
            screen.show(url, controller)
        }
        // A leaving screen's view goes before its controller, so that nothing of it outlives
        // what it shows, and a screen loaded again gets a view of its own.
        function onSceneChanged() {
            screen.retire()
        }
    }

    Item {
        id: canvas
        width: window.width / window.canvasScale
        height: window.height / window.canvasScale
        scale: window.canvasScale
        transformOrigin: Item.TopLeft

        // A press that no control takes is a touch for the game (cards are picked by ray).
        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => window.shell.touch(mouse.x * window.canvasScale, mouse.y * window.canvasScale)
        }

        // The scene's view. One that leaves is handed to the shell, which deletes it once the
        // window has drawn a frame without it: the render thread may be drawing it still.
        FocusScope {
            id: screen
            objectName: "screen"
            anchors.fill: parent
            focus: true
            property Item view: null

            function show(url, controller) {
                screen.retire()
                if (url === "")
                    return
                const made = window.shell.makeView(url, controller, screen)
                if (!made)
                    return
                made.anchors.fill = screen
                made.focus = true
                screen.view = made
            }
            function retire() {
                if (!screen.view)
                    return
                window.shell.retire(screen.view)
                screen.view = null
            }
        }

        // The popups of the scene. A repeater makes items only: each popup sits in one. The
        // model follows the shell's list popup by popup, so that a message on screen stays as it
        // is when another comes or goes, instead of leaving and coming in again.
        ListModel { id: popupHolders }
        function followPopups() {
            const now = window.shell.popups
            for (let i = popupHolders.count - 1; i >= 0; --i)
                if (now.indexOf(popupHolders.get(i).popup) < 0)
                    popupHolders.remove(i)
            for (const popup of now) {
                let held = false
                for (let i = 0; i < popupHolders.count && !held; ++i)
                    held = popupHolders.get(i).popup === popup
                if (!held)
                    popupHolders.append({ popup: popup })
            }
        }
        Connections {
            target: window.shell
            function onPopupsChanged() { canvas.followPopups() }
        }
        Component.onCompleted: followPopups()
        Repeater {
            model: popupHolders
            Item {
                id: holder
                required property var popup
                PopupMessage {
                    widget: holder.popup.dialog
                    message: holder.popup.text
                    ok: holder.popup.ok
                }
            }
        }
    }
}
