import QtQuick
import Vellomar.Presentation
import Vellomar.Lobby

// The statistics panel on the main screen's backdrop.
Item {
    id: root
    required property var controller
    Backdrop {}
    StatsPanel {
        anchors.fill: parent
        stats: root.controller
    }
}
