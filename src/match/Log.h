#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMatch)

namespace vellomar {

/// Names an analytics event in the debug log; the game sends such events nowhere.
inline void logEvent(const char* name)
{
    qCDebug(lcMatch) << "Analytics event" << name;
}

} // namespace vellomar
