#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLobby)

namespace vellomar {

/// Names an analytics event in the debug log; the game sends such events nowhere.
inline void logEvent(const char* name)
{
    qCDebug(lcLobby) << "Analytics event" << name;
}

} // namespace vellomar
