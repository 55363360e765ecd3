import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// A row of a lobby list: a name over a dimmed detail line, pressed, hovered and focused. Made
// from its item template (`look`, one of Theme.templates), it wears the template's image and
// fonts where a theme was picked, and the kit's own look until then.
T.AbstractButton {
    id: row
    property string title: ""
    property string detail: ""
    property bool on: false
    property var look: null
    readonly property string sprite: row.look ? row.look.source : ""
    implicitHeight: Math.max(Theme.target + 8, contentItem.implicitHeight)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    checkable: false
    Accessible.name: title
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        Image {
            anchors.fill: parent
            visible: row.sprite.length > 0
            source: Theme.templateImage(row.look)
            sourceSize.width: width * Theme.spriteScale
            sourceSize.height: height * Theme.spriteScale
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.corner / 2
            // Over the template's image only the states show.
            color: row.on ? Theme.accent : (row.down ? Theme.panel : (row.hovered ? Theme.panelRaised : "transparent"))
            opacity: row.sprite.length > 0 && !row.on ? 0.5 : 1
            border.color: row.activeFocus ? Theme.accent : Theme.edge
            border.width: row.activeFocus ? 2 : (row.sprite.length > 0 ? 0 : 1)
        }
    }
    contentItem: Column {
        // Clear of the round ends that some themes give the row's image.
        leftPadding: 14 + (row.sprite.length > 0 ? Theme.corner / 2 : 0)
        rightPadding: 14
        topPadding: 8
        bottomPadding: 8
        spacing: 2
        Body {
            width: row.width - 28 - (row.sprite.length > 0 ? Theme.corner / 2 : 0)
            text: row.title
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            color: row.on ? Theme.onAccent : Theme.text
            font.weight: Font.DemiBold
            font.family: row.look && row.look.title.fontFamily.length > 0 ? row.look.title.fontFamily : Theme.bodyFont
        }
        Body {
            width: row.width - 28 - (row.sprite.length > 0 ? Theme.corner / 2 : 0)
            visible: row.detail.length > 0
            text: row.detail
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.smallSize
            color: row.on ? Theme.onAccent : Theme.textDim
            font.family: row.look && row.look.detail.fontFamily.length > 0 ? row.look.detail.fontFamily : Theme.bodyFont
        }
    }
}
