import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A modal dialog: it dims and blocks what lies behind it and eases in and out. `widget` is the
// C++ Dialog that decides whether it shows; the way out (a close or back button) is the
// screen's, and Escape reaches it through the back key.
Popup {
    id: dialog
    property var widget: null
    property string title: ""
    default property alias content: body.data

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Theme.margin : 480, 492)
    padding: Theme.margin
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: widget ? widget.visible : false
    z: widget ? widget.stackOrder : 0 // a dialog kept in front is drawn above the others

    T.Overlay.modal: Rectangle {
        color: Theme.dim
        Behavior on opacity { NumberAnimation { duration: 160 } }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.94; to: 1; duration: 180; easing.type: Easing.OutBack }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 130; easing.type: Easing.InCubic }
        NumberAnimation { property: "scale"; from: 1; to: 0.96; duration: 130 }
    }

    background: Panel {}

    Column {
        width: dialog.availableWidth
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
