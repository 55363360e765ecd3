import QtQuick
import QtQuick.Controls.Basic as T

// A button of the kit. `widget`, when set, is a C++ Button whose text, visibility and state it
// shows and whose handlers a press fires. `look`, when set, is a template's C++ Button whose
// sprites it wears in place of the widget's. `accent` marks the one main action of a screen.
T.Button {
    id: control
    property var widget: null
    property var look: null
    readonly property var dress: look ? look : widget
    property bool accent: false
    property bool danger: false
    property string name: text
    property string fontFamily: Theme.bodyFont
    property int fontSize: Theme.bodySize

    text: widget ? widget.text : ""
    visible: widget ? widget.visible : true
    enabled: widget ? widget.interactable : true
    implicitHeight: Math.max(Theme.target, contentItem.implicitHeight + 20)
    implicitWidth: Math.max(Theme.target * 2.5, contentItem.implicitWidth + 40)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.name: name
    Accessible.role: Accessible.Button

    onClicked: if (widget) widget.click()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: control.text
        font.family: control.fontFamily
        font.pixelSize: control.fontSize
        font.weight: Font.DemiBold
        color: control.accent ? Theme.onAccent : control.danger ? Theme.danger : Theme.text
        opacity: control.enabled ? 1 : 0.55
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    // The theme's painted button; hover lightens it, a press swaps in the pressed sprite.
    background: Item {
        implicitWidth: control.implicitWidth
        implicitHeight: control.implicitHeight
        Image {
            anchors.fill: parent
            // A tagged button draws the sprites its theme gave it: the pressed one, or a tint.
            readonly property bool themed: !!(control.dress && control.dress.sprite)
            source: themed ? (control.down && control.dress.spriteSwap ? control.dress.pressedSprite
                                                                       : control.dress.sprite) + "/" + Theme.spriteScale
                           : Theme.sprite((control.accent ? "accent" : "button") + (control.down ? "Down" : ""))
            sourceSize.width: width * Theme.spriteScale
            sourceSize.height: height * Theme.spriteScale
            opacity: control.enabled ? 1 : 0.45
            smooth: true
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.corner
            color: control.down ? "#000000" : "#ffffff"
            opacity: control.down && control.dress && control.dress.sprite && !control.dress.spriteSwap ? 0.15
                   : control.hovered && !control.down && control.enabled ? 0.1 : 0
            Behavior on opacity { NumberAnimation { duration: 90 } }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: Theme.corner + 3
            color: "transparent"
            visible: control.visualFocus
            border.color: Theme.text
            border.width: 2
        }
    }
}
