#pragma once

#include <QLoggingCategory>

// One category a folder. Diagnostic lines are debug level and off by default; information
// level is what the game reports in normal play.
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
