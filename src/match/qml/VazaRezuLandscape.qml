pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vellomar.Presentation

// The match held sideways: the table takes the width, and a column at the right holds the
// roster button, the turn banner and the chat button. The panels are the portrait scene's.
Item {
    id: root
    required property var controller

    Backdrop {}

    CardStageView {
        anchors.fill: parent
        anchors.rightMargin: side.width + Theme.margin
        stage: root.controller.stage
    }

    ColumnLayout {
        id: side
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: Theme.margin
        width: 190
        spacing: Theme.gap

        Body {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 2
            text: root.controller.gameName.text
            dim: true
        }
        Item { Layout.fillHeight: true }
        TurnBanner {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.target * 1.6
            controller: root.controller
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                name: qsTr("Players")
                text: "\u{1F464}"
                onClicked: root.controller.togglePlayerList()
            }
            ChatButton {
                Layout.fillWidth: true
                controller: root.controller
            }
        }
    }

    MatchPanels {
        anchors.fill: parent
        controller: root.controller
        listHeight: root.height * 0.5
    }
}
