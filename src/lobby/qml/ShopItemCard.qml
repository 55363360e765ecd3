import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// One item of the shop: its picture on a painted ground, its name and what it does, its price,
// and its preview and buy buttons. An owned item is dimmed and says so.
Rectangle {
    id: card
    required property var item
    property bool previewLocked: false
    signal buy()
    signal preview()

    readonly property var look: item.button
    implicitHeight: row.implicitHeight + 24
    radius: Theme.corner
    color: Theme.panelRaised
    border.color: Theme.edge
    border.width: Theme.edgeWidth
    Accessible.role: Accessible.Grouping
    Accessible.name: look.name

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        opacity: card.look.alpha

        Rectangle {
            id: picture
            Layout.preferredWidth: 84
            Layout.preferredHeight: 84
            Layout.alignment: Qt.AlignVCenter
            radius: Theme.corner
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Theme.accent, 1.25) }
                GradientStop { position: 1; color: Qt.darker(Theme.accent, 1.6) }
            }
            border.color: Theme.edge
            Text {
                anchors.centerIn: parent
                font.family: "Noto Color Emoji"
                font.pixelSize: 46
                text: card.look.icon
            }
        }

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 2
            Body {
                Layout.fillWidth: true
                font.weight: Font.DemiBold
                text: card.look.name
            }
            Body {
                Layout.fillWidth: true
                dim: true
                font.pixelSize: Theme.smallSize
                text: card.look.blurb
            }
            Body {
                Layout.fillWidth: true
                color: Theme.accent
                text: card.look.purchased ? qsTr("Owned") : (card.item.cost === 0 ? qsTr("Free") : qsTr("%1 chips").arg(card.item.cost))
            }
        }

        ColumnLayout {
            spacing: 6
            ActionButton {
                Layout.preferredWidth: 104
                implicitWidth: 104
                visible: card.item.previewable
                enabled: !card.previewLocked
                name: qsTr("Preview %1").arg(card.look.name)
                text: card.look.previewText
                onClicked: card.preview()
            }
            ActionButton {
                Layout.preferredWidth: 104
                implicitWidth: 104
                enabled: !card.look.purchased
                name: qsTr("Buy %1").arg(card.look.name)
                text: card.look.purchased ? qsTr("Owned") : qsTr("Buy")
                onClicked: card.buy()
            }
        }
    }
}
