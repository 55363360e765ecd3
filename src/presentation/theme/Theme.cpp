#include "presentation/theme/Theme.h"

namespace vellomar {

Theme stoneTheme()
{
    Theme t;
    t.number = 0;
    t.name = QStringLiteral("stone");
    t.backdropTop = QColor(0x39, 0x42, 0x4c);
    t.backdropBottom = QColor(0x17, 0x1b, 0x21);
    t.panel = QColor(0x2a, 0x31, 0x3a);
    t.panelRaised = QColor(0x34, 0x3c, 0x47);
    t.edge = QColor(0x66, 0x72, 0x7f);
    t.accent = QColor(0xe6, 0xb4, 0x50);
    t.onAccent = QColor(0x1d, 0x1a, 0x14);
    t.text = QColor(0xf1, 0xed, 0xe4);
    t.textDim = QColor(0xb9, 0xbf, 0xc6);
    t.danger = QColor(0xef, 0x7a, 0x6a);
    t.dim = QColor(0, 0, 0, 150);
    t.headingFont = QStringLiteral("Vollkorn");
    t.bodyFont = QStringLiteral("Inter");
    t.corner = 8;
    t.edgeWidth = 1;
    t.backdrop = QStringLiteral("image://art/backdrop/stone");
    return t;
}

ThemeLook::ThemeLook(QObject* parent)
    : QObject(parent)
    , m_current(stoneTheme())
{
}

void ThemeLook::setCurrent(const Theme& theme)
{
    if (theme == m_current)
        return;
    m_current = theme;
    emit changed();
}

} // namespace vellomar
