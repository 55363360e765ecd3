import QtQuick
import Vellomar.Presentation

// A table of wood with the card stage over it, for the card film strips.
Item {
    id: root
    width: 540
    height: 960
    property alias caption: caption.text

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#7a4a26" }
            GradientStop { position: 1; color: "#43260f" }
        }
        Repeater {
            model: 6
            Rectangle { x: index * 90 + 88; width: 2; height: root.height; color: "#33000000" }
        }
    }
    CardStageView {
        anchors.fill: parent
        stage: filmStage
    }
    Text {
        id: caption
        x: 16
        y: 16
        color: "white"
        font.pixelSize: 28
        font.bold: true
        style: Text.Outline
        styleColor: "black"
    }
}
