import QtQuick
import QtQuick.Shapes
import Vellomar.Presentation

// The main screen: the game's name, the spinning showcase card, the game buttons and the way to
// friends and the menu; every dialog of the screen lies above them.
Item {
    id: root
    required property var controller
    readonly property var c: controller
    readonly property bool buttonsShown: c.gameButtons.visible
    readonly property bool leaving: c.newGame.anims.state === "Leave"
    // A window held sideways gives the card the left half, and the title and buttons the right.
    readonly property bool wide: width > height
    readonly property real columnWidth: wide ? width / 2 : width
    readonly property real columnLeft: wide ? width / 2 : 0
    // The buttons' column, within the screen's margins; the line that says who plays keeps to it.
    readonly property real buttonsWidth: Math.min(columnWidth - 2 * Theme.margin, 420)
    focus: true

    function press(handler) {
        c.sounds.buttonPressSound()
        handler()
    }

    Backdrop {}

    // Cards tumbling down behind the welcome and the name entry.
    CardStageView {
        anchors.fill: parent
        visible: root.c.fallingCards ? root.c.fallingCards.shown : false
        stage: root.c.fallingCards ? root.c.fallingCards.stage : null
        enabled: false // the cards take no touches
    }

    // The account: who is signed in, or the offer to make an account.
    ActionButton {
        id: account
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.margin
        implicitWidth: Math.min(Math.max(Theme.target * 3.2, contentItem.implicitWidth + 40), root.width * 0.6)
        visible: root.c.background.visible && root.c.socialSettingsPanel.visible
        text: root.c.signedIn ? root.c.loginButton.text : qsTr("Create an Account")
        name: root.c.signedIn ? qsTr("Account") : qsTr("Create an Account")
        onClicked: root.press(root.c.accountButtonClick)
    }

    Column {
        id: title
        anchors.top: parent.top
        anchors.topMargin: Theme.margin + Theme.target + 20
        x: root.columnLeft + Theme.margin
        width: root.columnWidth - 2 * Theme.margin
        spacing: 6
        opacity: root.c.background.visible && !root.leaving ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        Heading {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
            font.pixelSize: 68
            text: qsTr("Vellomar")
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Your pictures. Your memory.")
        }
        Body {
            x: (parent.width - width) / 2
            width: root.buttonsWidth
            horizontalAlignment: Text.AlignHCenter
            visible: root.c.userName.length > 0
            dim: true
            font.pixelSize: Theme.smallSize
            elide: Text.ElideRight
            maximumLineCount: 1
            text: qsTr("Playing as %1").arg(root.c.userName)
            Accessible.name: text // a screen reader says who plays
        }
    }

    // The showcase card, turning between the title and the buttons.
    Item {
        id: stage
        y: root.wide ? Theme.margin : title.y + title.height + Theme.gap
        height: (root.wide ? root.height - Theme.margin : buttons.y - Theme.gap) - y
        width: root.columnWidth
        opacity: root.c.showcase && root.c.showcase.shown && !root.leaving ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }

        CardStageView {
            anchors.fill: parent
            stage: root.c.showcase ? root.c.showcase.stage : null
            enabled: false // the card takes no touches
        }
    }
    // Under a dialog the card and the pointer hold still, and the window draws nothing new
    // behind it.
    Binding {
        target: root.c
        property: "covered"
        value: Theme.openDialogs > 0
    }

    Column {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin + 8
        x: root.columnLeft + (root.columnWidth - width) / 2
        width: root.buttonsWidth
        spacing: Theme.gap
        opacity: root.buttonsShown && !root.leaving ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
        transform: Translate {
            y: root.buttonsShown && !root.leaving ? 0 : 24
            Behavior on y { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
        }

        ActionButton {
            width: parent.width
            implicitHeight: 58
            accent: true
            widget: root.c.createButton
            fontFamily: Theme.headingFont
            fontSize: 22
            onClicked: root.c.sounds.buttonPressSound()
        }
        ActionButton {
            width: parent.width
            implicitHeight: 58
            widget: root.c.joinButton
            fontFamily: Theme.headingFont
            fontSize: 22
            onClicked: root.c.sounds.buttonPressSound()
        }
        Row {
            width: parent.width
            spacing: Theme.gap
            visible: root.c.socialSettingsPanel.visible
            topPadding: 6
            ActionButton {
                width: (parent.width - Theme.gap) / 2
                text: qsTr("Friends")
                onClicked: root.press(root.c.userSocialClick)
            }
            ActionButton {
                width: (parent.width - Theme.gap) / 2
                text: qsTr("Menu")
                onClicked: root.press(root.c.userMenuClick)
            }
        }
    }

    // The way to a first game: until one is played, a pointer hops down onto its button, clear
    // of the showcase card.
    Shape {
        readonly property var hop: root.c.pointer
        x: buttons.x + buttons.width * 0.9 - width / 2
        y: buttons.y - height - 30 + (hop ? hop.transform.position.y : 0)
        width: 42
        height: 56
        visible: root.c.newPlayer && root.buttonsShown && !root.leaving
        opacity: buttons.opacity
        layer.enabled: true
        layer.samples: 4
        Accessible.ignored: true
        ShapePath {
            fillColor: Theme.accent
            strokeColor: Qt.darker(Theme.accent, 2.4)
            strokeWidth: 2.5
            joinStyle: ShapePath.RoundJoin
            startX: 13; startY: 2
            PathLine { x: 29; y: 2 }
            PathLine { x: 29; y: 31 }
            PathLine { x: 40; y: 31 }
            PathLine { x: 21; y: 54 }
            PathLine { x: 2; y: 31 }
            PathLine { x: 13; y: 31 }
            PathLine { x: 13; y: 2 }
        }
    }

    MainDialogs {
        c: root.c
        press: root.press
    }
}
