#pragma once

#include <QString>

#include <string>

namespace vellomar {

/// What the game refuses to pass on from one player to others: each whole word of its short
/// list, in any case, becomes as many asterisks as it has letters. Parts of longer words stay
/// ("class", "Scunthorpe"). User names, the main screen's game name, captions and chat lines
/// pass through it before they are stored or sent.
QString replaceBadWords(const QString& text);
std::string replaceBadWords(const std::string& text);

} // namespace vellomar
