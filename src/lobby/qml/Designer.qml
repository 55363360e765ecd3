import QtQuick
import Vellomar.Presentation

// The card-back designer: the web site's designer page under a toolbar with the way out, a
// spinner while the page loads, and in place of the page a word when no web site is set.
Item {
    id: root
    required property var controller
    readonly property var c: controller
    focus: true

    Backdrop {}

    Rectangle {
        id: toolbar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.target + 2 * Theme.gap
        color: Theme.panel
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.edge
        }
        Heading {
            anchors.left: parent.left
            anchors.right: done.left
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 26
            elide: Text.ElideRight
            text: qsTr("Card-Back Designer")
        }
        ActionButton {
            id: done
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: Theme.target * 2.2
            accent: true
            widget: root.c.doneButton
            onClicked: root.c.closeRequested()
        }
    }

    Item {
        id: page
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        // The designer page itself, made while the page is shown. It is made from text, so that
        // nothing of the browser engine loads before the designer opens. Its profile keeps
        // nothing, so every opening starts with an empty cache (clearing a kept one holds up the
        // page's load until it is done). The page's messages for the game come as addresses of
        // the game's own scheme, which the manager reads and the view does not follow; of every
        // other address only a web page is followed.
        Item {
            id: holder
            anchors.fill: parent
            property var browser: null
            // The page shows once it has loaded; till then the spinner stands on the backdrop.
            opacity: root.c.spinner.visible ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 200 } }

            function update() {
                if (root.c.shown && !browser) {
                    browser = Qt.createQmlObject(holder.browserText, holder, "DesignerPage")
                    browser.manager = root.c
                } else if (!root.c.shown && browser) {
                    browser.destroy()
                    browser = null
                }
            }
            readonly property string browserText: `
                import QtQuick
                import QtWebEngine
                WebEngineView {
                    property var manager: null
                    anchors.fill: parent
                    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
                    profile: WebEngineProfile { offTheRecord: true; httpCacheType: WebEngineProfile.MemoryHttpCache }
                    url: manager ? manager.url : ''
                    onLoadingChanged: if (manager) manager.pageLoading(loading)
                    onNavigationRequested: (request) => {
                        if (!manager || !manager.followNavigation(request.url))
                            request.reject()
                    }
                    onJavaScriptConsoleMessage: (level, message) => {
                        if (manager && manager.work)
                            manager.work.messageFromWeb(message)
                    }
                }`
            Component.onCompleted: update()
            Connections {
                target: root.c
                function onPageChanged() { holder.update() }
            }
        }

        Spinner {
            anchors.centerIn: parent
            visible: root.c.spinner.visible
            text: qsTr("Loading the designer…")
        }

        Panel {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: notice.implicitHeight + 2 * padding
            visible: root.c.problem.length > 0
            Column {
                id: notice
                width: parent.width
                spacing: Theme.margin
                Body {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.c.problem
                }
                ActionButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    implicitWidth: Math.min(parent.width, Theme.target * 6)
                    text: qsTr("Back to the Main Screen")
                    onClicked: if (root.c.work) root.c.work.goToStart()
                }
            }
        }
    }
}
