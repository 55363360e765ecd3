#pragma once

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace vellomar {

/// Whether the environment names a session bus. Asking Qt for the session bus without one would
/// launch a bus daemon of its own through the X display, which then outlives the game and serves
/// nothing that the game could use.
inline bool sessionBusNamed()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace vellomar
