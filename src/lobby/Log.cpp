/*
 * Defines the lobby's logging category, with debug messages off by default.
 */
#include "lobby/Log.h"

Q_LOGGING_CATEGORY(lcLobby, "vellomar.lobby", QtInfoMsg)
