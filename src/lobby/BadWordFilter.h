#pragma once

#include <QString>

namespace vellomar {

/// Replaces every bad word of `text` (a whole word, in any letter case) by as many asterisks,
/// before a name goes to other players.
QString filterBadWords(const QString& text);

} // namespace vellomar
