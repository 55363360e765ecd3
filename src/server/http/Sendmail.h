#pragma once

#include <string>

namespace vellomar::server {

/// Hands a mail to a sendmail-compatible program, run directly (no shell) with "-t -oi";
/// true when the program took it and exited with 0.
bool sendmail(const std::string& program, const std::string& to, const std::string& subject, const std::string& text);

} // namespace vellomar::server
