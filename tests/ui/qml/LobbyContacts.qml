import QtQuick
import Vellomar.Presentation
import Vellomar.Lobby

// The contacts panel over the main screen's backdrop.
Item {
    id: root
    required property var controller
    Backdrop {}
    ContactsPanel {
        contacts: root.controller
    }
}
