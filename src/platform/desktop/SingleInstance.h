#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

namespace vellomar {

/// One window per data folder. The first start claims the folder; a later start with the same
/// folder hands its link (or nothing, to be raised) to the running window and quits.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    /// `dataFolder` names what is claimed; two folders never share a window.
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);

    enum class Outcome {
        First, ///< this start owns the folder and listens for later starts
        HandedOver, ///< a window runs for the folder and took `link`
    };
    /// Hands `link` to a running window, or claims the folder. A window that does not answer
    /// within `waitMs` counts as gone.
    Outcome claim(const QString& link, int waitMs = 3000);

    /// Called with every link a later start hands over (an empty one asks to raise the window).
    void onLinkReceived(std::function<void(const QString& link)> handler) { m_handler = std::move(handler); }

    /// The local socket's name for a folder.
    static QString serverName(const QString& dataFolder);

private:
    void readFrom(class QLocalSocket* socket);

    QString m_name;
    QLocalServer m_server;
    std::function<void(const QString&)> m_handler;
};

} // namespace vellomar
