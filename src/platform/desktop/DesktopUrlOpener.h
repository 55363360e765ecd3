#pragma once

#include "platform/UrlOpener.h"

namespace vellomar {

/// The desktop's programs for web and other addresses, and its clipboard. An address of a scheme
/// that no program is registered for (a text message on most desktops) is refused, so the
/// caller can fall back.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QString& url) override;
    void setClipboardText(const QString& text) override;
};

} // namespace vellomar
