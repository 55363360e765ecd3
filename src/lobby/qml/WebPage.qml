import QtQuick
import Vellomar.Presentation

// A web page inside the game. The browser engine is loaded the first time a page shows, and the
// view stays for the next page.
Rectangle {
    id: page
    required property var c
    readonly property var links: c.links
    property var browser: null
    anchors.fill: parent
    color: Theme.panel
    z: 50
    opacity: links.webView.visible ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }

    Connections {
        target: page.links.webView
        function onVisibleChanged() {
            if (!page.links.webView.visible || page.browser)
                return
            // Made from text, so that nothing of the browser engine loads before a page shows. Its
            // profile keeps nothing, so the view starts with an empty cache (clearing a kept one
            // holds up the page's load until it is done).
            page.browser = Qt.createQmlObject(
                "import QtWebEngine\nWebEngineView { anchors.fill: parent\n"
                + "profile: WebEngineProfile { offTheRecord: true; httpCacheType: WebEngineProfile.MemoryHttpCache } }",
                holder, "WebBrowser")
            page.browser.url = Qt.binding(() => page.links.webViewUrl)
        }
    }

    ActionButton {
        id: done
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gap
        text: qsTr("Exit")
        onClicked: page.links.closeWebView()
    }
    Item {
        id: holder
        anchors.top: done.bottom
        anchors.topMargin: Theme.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    Spinner {
        anchors.centerIn: holder
        visible: page.visible && (!page.browser || page.browser.loading === true)
        text: qsTr("Loading the page…")
    }
}
