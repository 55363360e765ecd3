pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic as T
import QtQuick.Layouts
import Vellomar.Presentation

// The saved picture sets: naming a new set, the list of sets, choosing among a set's pictures,
// and the delete confirmation. `sets` is the C++ PictureSetPanels.
Item {
    id: dialogs
    required property var sets
    property var sounds: null

    function press(handler) {
        if (sounds) sounds.buttonPressSound()
        handler()
    }

    PanelDialog {
        widget: dialogs.sets.savePresetPanel
        title: qsTr("Save as a set")
        onOpened: setName.forceActiveFocus()
        Body {
            width: parent.width
            dim: true
            text: qsTr("Keep these pictures and captions for a later game.")
        }
        InputBox {
            id: setName
            width: parent.width
            widget: dialogs.sets.presetDescription
            name: qsTr("Set name")
            onAccepted: dialogs.press(dialogs.sets.saveImages)
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Cancel")
                name: qsTr("Cancel saving")
                onClicked: dialogs.press(dialogs.sets.closeSavePresetPanel)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Save")
                name: qsTr("Save set")
                onClicked: dialogs.press(dialogs.sets.saveImages)
            }
        }
    }

    PanelDialog {
        id: listPanel
        widget: dialogs.sets.presetList
        title: qsTr("Saved sets")
        ScrollList {
            id: rows
            width: parent.width
            height: Math.min(contentHeight + 4, listPanel.roomHeight - 300)
            name: qsTr("Saved sets")
            model: dialogs.sets.rows
            emptyText: qsTr("No saved sets.")
            // A set's panel is made from its template: where a theme was picked, the set's name
            // in the template's header font and its buttons in the template's button sprites (Load
            // the ready one, Delete the secondary one); until then the kit's own look.
            delegate: Rectangle {
                id: setRow
                required property var modelData
                readonly property var look: Theme.templates ? Theme.templates.picSetPanel : null
                width: rows.width
                height: 124
                radius: Theme.corner
                color: Theme.panelRaised
                border.color: Theme.edge
                border.width: Theme.edgeWidth
                Image {
                    id: strip
                    x: 10
                    y: 10
                    height: 100
                    width: Math.min(parent.width * 0.55, height * setRow.modelData.aspect)
                    source: setRow.modelData.thumb.source
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: Image.AlignLeft
                    cache: false
                }
                Body {
                    anchors.left: strip.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    y: 10
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: setRow.look && setRow.look.title.fontFamily.length > 0 ? setRow.look.title.fontFamily
                                                                                        : Theme.bodyFont
                    text: setRow.modelData.description.text.length > 0 ? setRow.modelData.description.text
                                                                       : qsTr("Unnamed set")
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    spacing: 8
                    ActionButton {
                        implicitWidth: 84
                        danger: true
                        look: setRow.look ? setRow.look.remove : null
                        text: qsTr("Delete")
                        name: qsTr("Delete set %1").arg(setRow.modelData.description.text)
                        onClicked: setRow.modelData.deleteSet()
                    }
                    ActionButton {
                        id: load
                        implicitWidth: 84
                        look: setRow.look ? setRow.look.load : null
                        // On the ready button's sprite it reads as the row's main action.
                        accent: !!load.look && load.look.sprite.length > 0
                        text: qsTr("Load")
                        name: qsTr("Load set %1").arg(setRow.modelData.description.text)
                        onClicked: setRow.modelData.load()
                    }
                }
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            name: qsTr("Close saved sets")
            onClicked: dialogs.press(dialogs.sets.closePresetPanel)
        }
    }

    PanelDialog {
        id: gridPanel
        widget: dialogs.sets.presetGrid
        title: qsTr("Choose pictures")
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("%1 chosen").arg(dialogs.sets.numberSelectedText.text)
            Accessible.name: qsTr("Chosen pictures")
        }
        Body {
            width: parent.width
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.accent
            text: dialogs.sets.gridNotice.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        GridView {
            id: grid
            width: parent.width
            height: Math.min(contentHeight, gridPanel.roomHeight - 330)
            clip: true
            // The screen's shape decides the padding; it is shared by both sides.
            leftMargin: Math.min(dialogs.sets.gridPadding, width / 4) / 2
            rightMargin: leftMargin
            cellWidth: (width - leftMargin - rightMargin) / 3
            cellHeight: cellWidth * 841 / 523
            boundsBehavior: Flickable.StopAtBounds
            model: dialogs.sets.picGridButtons
            Accessible.name: qsTr("Pictures of the set")
            Accessible.role: Accessible.List
            T.ScrollBar.vertical: T.ScrollBar {
                policy: grid.contentHeight > grid.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
                contentItem: Rectangle { implicitWidth: 6; radius: 3; color: Theme.edge }
            }
            // A tile is made from the slot template without a caption: where a theme was picked,
            // the picture stands in the template's picture box and border; until then it fills
            // the tile.
            delegate: T.AbstractButton {
                id: tile
                required property var modelData
                required property int index
                readonly property var look: Theme.templates ? Theme.templates.picSlotNoCaption : null
                readonly property bool dressed: !!tile.look && tile.look.pictureBox.source.length > 0
                width: grid.cellWidth
                height: grid.cellHeight
                padding: 5
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("Set picture %1").arg(index + 1)
                Accessible.role: Accessible.CheckBox
                Accessible.checked: modelData.checkPanel.visible
                onClicked: {
                    if (dialogs.sounds) dialogs.sounds.togglePressSound(null)
                    modelData.selectThumb()
                }
                contentItem: Item {
                    Image {
                        anchors.fill: parent
                        visible: tile.dressed
                        source: tile.dressed ? Theme.templateImage(tile.look.border) : ""
                        sourceSize.width: width * Theme.spriteScale
                        sourceSize.height: height * Theme.spriteScale
                        smooth: true
                    }
                    Image {
                        anchors.fill: parent
                        anchors.margins: 4
                        visible: tile.dressed
                        source: tile.dressed ? Theme.templateImage(tile.look.pictureBox) : ""
                        sourceSize.width: width * Theme.spriteScale
                        sourceSize.height: height * Theme.spriteScale
                        smooth: true
                    }
                    Image {
                        anchors.fill: parent
                        // Inside the template's box, clear of its round corners.
                        anchors.margins: tile.dressed ? 7 + Math.round(Theme.corner * 0.3) : 0
                        source: tile.modelData.thumb.source
                        fillMode: Image.PreserveAspectCrop
                        cache: false
                    }
                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        radius: tile.dressed ? Theme.corner : 6 // round as the template's border
                        border.width: tile.modelData.checkPanel.visible ? 4 : tile.visualFocus ? 2 : 0
                        border.color: tile.modelData.checkPanel.visible ? Theme.accent : Theme.text
                    }
                    Rectangle {
                        visible: tile.modelData.checkPanel.visible
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 6
                        width: 30
                        height: 30
                        radius: 15
                        color: Theme.accent
                        Text {
                            anchors.centerIn: parent
                            text: "\u2713"
                            color: Theme.onAccent
                            font.pixelSize: 20
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Close")
                name: qsTr("Close pictures of the set")
                onClicked: dialogs.press(dialogs.sets.closePresetGridPanel)
            }
            ActionButton {
                Layout.fillWidth: true
                accent: true
                text: qsTr("Use chosen")
                onClicked: dialogs.press(dialogs.sets.getSelectedImagesFromGridPanel)
            }
        }
    }

    PanelDialog {
        widget: dialogs.sets.deletePresetPanel
        title: qsTr("Delete this set?")
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 100
            width: Math.min(parent.width, sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : 0)
            source: dialogs.sets.deleteImage.source
            fillMode: Image.PreserveAspectFit
            cache: false
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                Layout.fillWidth: true
                text: qsTr("Keep")
                name: qsTr("Keep set")
                onClicked: dialogs.press(dialogs.sets.closeDeletePresetPanel)
            }
            ActionButton {
                Layout.fillWidth: true
                danger: true
                text: qsTr("Delete")
                name: qsTr("Delete set")
                onClicked: dialogs.press(dialogs.sets.deleteSet)
            }
        }
    }

    NoticeDialog {
        widget: dialogs.sets.setsMessage
        title: qsTr("Saved sets")
        message: dialogs.sets.setsMessageText.text
        sounds: dialogs.sounds
    }
}
