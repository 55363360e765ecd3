import QtQuick
import Vellomar.Presentation

// The match table of the benchmark: a backdrop and the card stage over it.
Item {
    width: 540
    height: 960
    // While set, a speck in the corner moves every frame, so that the window draws as fast as
    // it can and its frame rate is what the table can hold.
    property bool drawEveryFrame: false

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#7a4a26" }
            GradientStop { position: 1; color: "#43260f" }
        }
    }
    CardStageView {
        anchors.fill: parent
        stage: benchStage
    }
    Rectangle {
        width: 1
        height: 1
        color: "#10ffffff"
        NumberAnimation on x {
            running: drawEveryFrame
            from: 0
            to: 2
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
