/*
 * Builds the four themes as plain values and picks one by number or by name. Each builder sets the
 * palette, fonts and backdrop, has dressTheme derive the sprites and setups, and may then override
 * single results. Nothing is cached, so each call makes a new theme, and two calls for the same
 * theme give equal values. Stone is the answer to unknown numbers and names.
 */
#include "presentation/theme/Themes.h"

namespace vellomar {

// This is also the theme a new ThemeLook holds before any screen has started.
Theme stoneTheme()
{
    Theme t;
    t.number = int(ThemeNumber::Stone);
    // The name is more than a label: dressTheme puts it into every widget sprite's source and
    // themeNamed searches by it, so it has to change together with both.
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
    // Must follow the name, the heading font and the backdrop, which it reads; set later, they
    // would leave sprites without a theme name and an empty textFont or background.
    dressTheme(t);
    return t;
}

// Dark text on light panels, the reverse of the other three themes, so code that draws on a panel
// cannot count on light text and has to take the theme's text colour.
Theme cartoonTheme()
{
    Theme t;
    t.number = int(ThemeNumber::Cartoon);
    t.name = QStringLiteral("cartoon");
    t.backdropTop = QColor(0x62, 0xc8, 0xf5);
    t.backdropBottom = QColor(0xc9, 0xf0, 0xd2);
    t.panel = QColor(0xff, 0xfa, 0xf0);
    t.panelRaised = QColor(0xf4, 0xec, 0xdb);
    t.edge = QColor(0x27, 0x32, 0x4d);
    t.accent = QColor(0xff, 0x7a, 0x45);
    t.onAccent = QColor(0x27, 0x32, 0x4d);
    t.text = QColor(0x27, 0x32, 0x4d);
    t.textDim = QColor(0x52, 0x5c, 0x76);
    t.danger = QColor(0xc2, 0x31, 0x22);
    t.dim = QColor(0x27, 0x32, 0x4d, 140);
    t.headingFont = QStringLiteral("Comic Neue");
    t.bodyFont = QStringLiteral("Inter");
    t.corner = 26;
    t.edgeWidth = 3;
    t.backdrop = QStringLiteral("image://art/backdrop/cartoon");
    dressTheme(t);
    // Has to come after dressTheme, which fills in this sprite. The empty string is also what
    // makes showSecondaryMark turn the mark transparent.
    t.toggle.defaultInner.clear(); // an off toggle is a bare tile, with no mark

    return t;
}

Theme woodTheme()
{
    Theme t;
    t.number = int(ThemeNumber::Wood);
    t.name = QStringLiteral("wood");
    t.backdropTop = QColor(0x7a, 0x4a, 0x26);
    t.backdropBottom = QColor(0x43, 0x26, 0x0f);
    t.panel = QColor(0x2f, 0x1b, 0x0c);
    t.panelRaised = QColor(0x40, 0x27, 0x14);
    t.edge = QColor(0xb8, 0x8a, 0x52);
    t.accent = QColor(0xf0, 0xc6, 0x74);
    t.onAccent = QColor(0x2f, 0x1b, 0x0c);
    t.text = QColor(0xfb, 0xee, 0xd7);
    t.textDim = QColor(0xd8, 0xc0, 0x9c);
    t.danger = QColor(0xff, 0x8f, 0x73);
    // The fourth value is the veil's alpha: 160 of 255 covers the screen behind a dialog to about
    // 63 percent.
    t.dim = QColor(0x12, 0x08, 0x02, 160);
    t.headingFont = QStringLiteral("Roboto Slab");
    t.bodyFont = QStringLiteral("Inter");
    t.corner = 14;
    t.edgeWidth = 2;
    t.backdrop = QStringLiteral("image://art/backdrop/wood");
    dressTheme(t);
    return t;
}

Theme sciFiTheme()
{
    Theme t;
    t.number = int(ThemeNumber::SciFi);
    t.name = QStringLiteral("scifi");
    t.backdropTop = QColor(0x0d, 0x1b, 0x3a);
    t.backdropBottom = QColor(0x04, 0x07, 0x0f);
    t.panel = QColor(0x0b, 0x17, 0x30);
    t.panelRaised = QColor(0x13, 0x25, 0x4a);
    t.edge = QColor(0x2f, 0xd6, 0xee);
    // The same colour as edge, so in this theme borders and accents cannot be told apart by colour
    // alone.
    t.accent = QColor(0x2f, 0xd6, 0xee);
    t.onAccent = QColor(0x03, 0x12, 0x1c);
    t.text = QColor(0xdf, 0xf8, 0xff);
    t.textDim = QColor(0x93, 0xbc, 0xcc);
    t.danger = QColor(0xff, 0x6b, 0x86);
    t.dim = QColor(0x00, 0x04, 0x0c, 175);
    t.headingFont = QStringLiteral("Play");
    t.bodyFont = QStringLiteral("Inter");
    t.corner = 3;
    t.edgeWidth = 1;
    t.backdrop = QStringLiteral("image://art/backdrop/scifi");
    dressTheme(t);
    return t;
}

Theme themeByNumber(int number)
{
    switch (ThemeNumber(number)) {
    case ThemeNumber::Cartoon:
        return cartoonTheme();
    case ThemeNumber::Wood:
        return woodTheme();
    case ThemeNumber::SciFi:
        return sciFiTheme();
    case ThemeNumber::Stone:
        break;
    }
    // Stone's own number arrives here by its break, and so does a number that matches no case,
    // such as 9 or -1.
    return stoneTheme();
}

// Exact and case-sensitive: "wood" finds the wood theme, while "Wood" or an empty name gives
// stone. Stone is left out of the list because the fallback already returns it.
Theme themeNamed(const QString& name)
{
    for (const Theme& theme : {cartoonTheme(), woodTheme(), sciFiTheme()})
        if (theme.name == name)
            return theme;
    return stoneTheme();
}

} // namespace vellomar
