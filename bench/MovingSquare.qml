import QtQuick

// The floor of any animation: the benchmark's empty window with one small square that moves
// a pixel on every step of the benchmark's pump, as a step of the game moves the showcase card.
Rectangle {
    width: 540
    height: 960
    color: "#43260f"
    property int step: 0

    Rectangle {
        x: 40 + parent.step % 64
        y: 40
        width: 24
        height: 24
        color: "#f3efe6"
    }
}
