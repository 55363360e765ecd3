import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A modal dialog: it dims and blocks what lies behind it and eases in and out. `widget` is the
// C++ Dialog that decides whether it shows; the way out (a close or back button) is the
// screen's, and Escape reaches it through the back key.
//
// The dialog lies in the window's overlay, outside the screen that the window scales. So the
// popup covers the window, and its panel is laid out in the screen's units and drawn at the
// screen's scale, a little smaller where it would not fit the window's height otherwise.
Popup {
    id: dialog
    property var widget: null
    property string title: ""
    default property alias content: body.data
    // The window's room in layout units, for content that fills what the window leaves.
    readonly property real roomWidth: width / Theme.canvasScale
    readonly property real roomHeight: height / Theme.canvasScale
    // Moved by the easing in and out.
    property real ease: 1

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 540
    height: parent ? parent.height : 960
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: widget ? widget.visible : false
    // Counted among the window's open dialogs from the moment it shows until it has gone.
    property bool counted: false
    onVisibleChanged: count(visible)
    Component.onDestruction: count(false)
    function count(open) {
        if (open === counted)
            return
        counted = open
        Theme.openDialogs += open ? 1 : -1
    }
    z: widget ? widget.stackOrder : 0 // a dialog kept in front is drawn above the others

    T.Overlay.modal: Rectangle {
        color: Theme.dim
        Behavior on opacity { NumberAnimation { duration: 160 } }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160; easing.type: Easing.OutCubic }
        NumberAnimation { property: "ease"; from: 0.94; to: 1; duration: 180; easing.type: Easing.OutBack }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 130; easing.type: Easing.InCubic }
        NumberAnimation { property: "ease"; from: 1; to: 0.96; duration: 130 }
    }

    background: null
    // Children of a popup lie in its content item, which fills it.
    Item {
        id: frame
        anchors.centerIn: parent
        width: Math.min(dialog.roomWidth - 2 * Theme.margin, 492)
        height: column.implicitHeight + 2 * Theme.margin
        scale: Theme.canvasScale * dialog.ease * Math.min(1, (dialog.roomHeight - Theme.margin) / Math.max(1, height))

        Panel {
            anchors.fill: parent
            sprite: dialog.widget && dialog.widget.sprite ? dialog.widget.sprite : ""
        }
        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: frame.width - 2 * Theme.margin
            spacing: Theme.gap
            Accessible.role: Accessible.Dialog
            Accessible.name: dialog.title
            Heading {
                visible: dialog.title.length > 0
                width: parent.width
                level: 2
                text: dialog.title
                horizontalAlignment: Text.AlignHCenter
            }
            Column {
                id: body
                width: parent.width
                spacing: Theme.gap
            }
        }
    }
}
