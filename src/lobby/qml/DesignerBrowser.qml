import QtQuick
import QtWebEngine

// The designer page itself. Its messages for the game come as addresses of the game's own
// scheme, which the manager reads and the view does not follow.
WebEngineView {
    id: view
    property var manager: null

    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    url: manager ? manager.url : ""
    // A profile of its own that keeps nothing, so that every opening starts with an empty cache.
    // (Clearing a kept cache holds up the page's load until it is done.)
    profile: WebEngineProfile {
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
    }

    onLoadingChanged: if (manager) manager.pageLoading(loading)
    onNavigationRequested: (request) => {
        if (manager && manager.pageMessage(request.url))
            request.reject()
    }
    onJavaScriptConsoleMessage: (level, message) => {
        if (manager && manager.work)
            manager.work.messageFromWeb(message)
    }
}
