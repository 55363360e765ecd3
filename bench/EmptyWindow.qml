import QtQuick

// The baseline of the benchmark: a Qt Quick window that shows one plain rectangle.
Rectangle {
    width: 540
    height: 960
    color: "#43260f"
}
