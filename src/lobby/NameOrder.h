#pragma once

#include <QCollator>

namespace vellomar {

/// The order in which people's names are listed: the locale's collation, so that "amy" comes
/// before "Bob". Under the C locale, which compares character codes, English collation stands in.
QCollator nameCollator();

} // namespace vellomar
