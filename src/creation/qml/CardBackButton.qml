import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// The chosen card back, small; a press opens the card-back grid. `image` is a C++ ImageWidget.
T.AbstractButton {
    id: control
    property var image: null
    implicitWidth: 56
    implicitHeight: 80
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: qsTr("Choose the card back")
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: clicked()

    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: -4
            radius: 6
            color: "#000000"
            opacity: 0.3
        }
        Image {
            anchors.fill: parent
            source: control.image ? control.image.source : ""
            visible: control.image ? control.image.visible : false
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            cache: false
            smooth: true
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 8
            color: "transparent"
            border.color: control.visualFocus ? Theme.text : control.hovered ? Theme.accent : "transparent"
            border.width: 2
        }
    }
}
