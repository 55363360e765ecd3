import QtQuick
import QtQuick.Controls.Basic as T
import Vellomar.Presentation

// A text field. `widget` is a C++ InputField: text, placeholder, limit (in characters) and
// password mode come from it, and every edit goes back to it. Enter confirms (`accepted`).
T.TextField {
    id: control
    property var widget: null
    property string name: placeholderText

    text: widget ? widget.text : ""
    placeholderText: widget ? widget.placeholder : ""
    // The widget's limit counts characters; the field's own maximum length would count UTF-16 units.
    validator: CharacterLimit { limit: control.widget ? control.widget.characterLimit : 0 }
    echoMode: widget && widget.password ? TextInput.Password : TextInput.Normal
    visible: widget ? widget.visible : true
    enabled: widget ? widget.interactable : true
    onTextEdited: if (widget) widget.setText(text)
    onEditingFinished: if (widget) widget.endEdit()

    implicitHeight: Theme.target
    implicitWidth: 260
    leftPadding: 14
    rightPadding: 14
    color: Theme.text
    placeholderTextColor: Theme.textDim
    selectionColor: Theme.accent
    selectedTextColor: Theme.onAccent
    font.family: Theme.bodyFont
    font.pixelSize: Theme.bodySize
    verticalAlignment: TextInput.AlignVCenter
    hoverEnabled: true
    Accessible.name: name

    background: Rectangle {
        radius: Theme.corner
        color: Qt.darker(Theme.panelRaised, control.activeFocus ? 1.15 : 1.05)
        border.color: control.activeFocus ? Theme.accent : control.hovered ? Theme.text : Theme.edge
        border.width: control.activeFocus ? 2 : Theme.edgeWidth
        opacity: control.enabled ? 1 : 0.5
    }
}
