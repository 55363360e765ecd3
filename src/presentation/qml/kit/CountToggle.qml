import QtQuick
import QtQuick.Controls.Basic as T

// A tile that stands for a number (a card count, a player count, a speed): one of a group is on.
// `widget` is a C++ Toggle. `count`, when set, is its C++ CountToggle, whose outer image the tile
// draws and whose inner image marks it, as the theme gave them; a theme without an inner image
// for an off tile leaves it bare. `labelWidget`, when set, is a C++ Label that names the tile in its
// place: it fits the tile, or takes the size its group gave it. `look`, when set, is the template
// the tile is made from (a card-back choice's): once a theme dressed it, the template's image is
// the tile, picked or not, its mark shows on a tile not picked where the theme has one, and the
// picked tile is ringed.
T.AbstractButton {
    id: control
    property var widget: null
    property var count: null
    property var look: null
    readonly property bool dressed: !!look && look.source.length > 0
    property string label: ""
    property var labelWidget: null
    property string name: label
    property string image: ""

    checkable: true
    checked: widget ? widget.isOn : false
    visible: widget ? widget.visible : true
    enabled: widget ? widget.interactable : true
    onToggled: if (widget) widget.setIsOn(true)
    implicitWidth: Theme.target + 16
    implicitHeight: Theme.target + 8
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: name
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked
    Keys.onReturnPressed: if (!checked) { checked = true; toggled() }

    background: Item {
        Image {
            anchors.fill: parent
            source: control.dressed ? Theme.templateImage(control.look)
                  : control.count && control.count.outer.source ? control.count.outer.source + "/" + Theme.spriteScale
                  : Theme.sprite(control.checked ? "tileOn" : "tile")
            sourceSize.width: width * Theme.spriteScale
            sourceSize.height: height * Theme.spriteScale
            opacity: control.enabled ? 1 : 0.5
            smooth: true
        }
        Image {
            // The tile's mark, in its corner.
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 5
            width: 12
            height: 12
            readonly property bool marked: control.dressed && !control.checked && control.look.mark.tint.a > 0
            visible: !!(control.count && control.count.inner.source) || marked
            // A template's mark is the theme's mark of a tile that is off.
            source: !visible ? "" : marked ? Theme.sprite("knob") : control.count.inner.source + "/" + Theme.spriteScale
            sourceSize.width: width * Theme.spriteScale
            sourceSize.height: height * Theme.spriteScale
            opacity: control.enabled ? 1 : 0.5
            smooth: true
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.corner
            color: control.down ? "#000000" : "#ffffff"
            opacity: control.down ? 0.12 : control.hovered && control.enabled ? 0.1 : 0
            Behavior on opacity { NumberAnimation { duration: 90 } }
        }
        Rectangle {
            // The picked tile of a template, which wears the same image as the others.
            anchors.fill: parent
            anchors.margins: 1
            radius: Theme.corner
            color: "transparent"
            visible: control.dressed && control.checked
            border.color: Theme.accent
            border.width: 4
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
    contentItem: Item {
        Image {
            anchors.fill: parent
            anchors.margins: 4
            visible: control.image.length > 0
            source: control.image
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width * 2
            sourceSize.height: height * 2
        }
        FittedText {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.topMargin: 4
            anchors.bottomMargin: 4
            visible: !!control.labelWidget
            widget: control.labelWidget
            horizontalAlignment: Text.AlignHCenter
            color: control.checked && !control.dressed ? Theme.onAccent : Theme.text
            font.weight: Font.DemiBold
            Accessible.ignored: true // the tile says its name
        }
        Text {
            anchors.centerIn: parent
            visible: control.label.length > 0 && !control.labelWidget
            text: control.label
            color: control.checked && !control.dressed ? Theme.onAccent : Theme.text
            font.family: Theme.bodyFont
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
    }
}
