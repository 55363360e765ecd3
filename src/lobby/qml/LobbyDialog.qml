import QtQuick
import Vellomar.Presentation

// A dialog of the main screen: Escape takes its way out (`back`) while it is the one in front.
// The dialog's own keys reach it first: a field or button that does not use Escape passes it on.
PanelDialog {
    id: dialog
    signal back()
    property bool inFront: true
    // A dialog that opens another in front of it and stays open beneath it (the menu under the
    // settings) hides its panel meanwhile, so that no edge of it shows around the other.
    property bool covered: false
    default property alias items: column.data

    Binding {
        target: dialog.contentItem
        property: "opacity"
        value: dialog.covered ? 0 : 1
    }

    FocusScope {
        width: parent.width
        height: column.implicitHeight
        focus: true
        Keys.onEscapePressed: (event) => {
            event.accepted = dialog.inFront
            if (dialog.inFront)
                dialog.back()
        }
        Column {
            id: column
            width: parent.width
            spacing: Theme.gap
        }
    }
}
