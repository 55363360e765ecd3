#pragma once

#include <QString>

#include <vector>

namespace vellomar {

/// Hands an address to the program the device keeps for it (the browser, the text-message
/// composer), and puts text on the clipboard for when there is none.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// False when no program takes the address.
    virtual bool openUrl(const QString& url) = 0;
    virtual void setClipboardText(const QString& text) = 0;
};

/// What a test reads back: every address asked for, and the clipboard.
class RecordingUrlOpener final : public UrlOpener {
public:
    explicit RecordingUrlOpener(bool takes = true)
        : takes(takes)
    {
    }
    bool openUrl(const QString& url) override
    {
        opened.push_back(url);
        return takes;
    }
    void setClipboardText(const QString& text) override { clipboard = text; }

    bool takes;
    std::vector<QString> opened;
    QString clipboard;
};

} // namespace vellomar
