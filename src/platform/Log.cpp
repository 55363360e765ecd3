/*
 * Defines the platform code's log category, with debug messages off by default.
 */
#include "platform/Log.h"

Q_LOGGING_CATEGORY(lcPlatform, "vellomar.platform", QtInfoMsg)
