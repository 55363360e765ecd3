#pragma once

#include <QLoggingCategory>

// The cards, their animations and their art.
Q_DECLARE_LOGGING_CATEGORY(lcCards)
