import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// A row of a lobby list: a name over a dimmed detail line, pressed, hovered and focused.
T.AbstractButton {
    id: row
    property string title: ""
    property string detail: ""
    property bool on: false
    implicitHeight: Math.max(Theme.target + 8, contentItem.implicitHeight)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    checkable: false
    Accessible.name: title
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: Theme.corner / 2
        color: row.on ? Theme.accent : (row.down ? Theme.panel : (row.hovered ? Theme.panelRaised : "transparent"))
        border.color: row.activeFocus ? Theme.accent : Theme.edge
        border.width: row.activeFocus ? 2 : 1
    }
    contentItem: Column {
        leftPadding: 14
        rightPadding: 14
        topPadding: 8
        bottomPadding: 8
        spacing: 2
        Body {
            width: row.width - 28
            text: row.title
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            color: row.on ? Theme.onAccent : Theme.text
            font.weight: Font.DemiBold
        }
        Body {
            width: row.width - 28
            visible: row.detail.length > 0
            text: row.detail
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.smallSize
            color: row.on ? Theme.onAccent : Theme.textDim
        }
    }
}
