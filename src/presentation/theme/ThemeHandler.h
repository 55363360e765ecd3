#pragma once

#include "engine/Component.h"
#include "presentation/theme/Theme.h"

namespace vellomar {

struct Session;

/// Puts a screen in its colour theme. Every screen carries one: when the screen starts it shows
/// the signed-in user's theme (`showTheme` while no one is signed in), and `ChangeTheme` shows
/// another while the screen stays (the chip shop's preview, and its return to the user's own).
///
/// Every control of the widget kit and every row a list makes from its template draws from the
/// window's ThemeLook, each by its kind (panel, header, button, toggle, switch, input, list,
/// scroll bar, arrow, background), so one change restyles the screen and its rows at once,
/// including controls that are hidden at the time.
class ThemeHandler : public Component {
    Q_OBJECT
    Q_PROPERTY(int showTheme READ showTheme WRITE setShowTheme)

public:
    ThemeHandler(Scene& scene, const Session& session, ThemeLook& look);

    /// Shows theme `theme` (0 to 3; other numbers give stone).
    Q_INVOKABLE void ChangeTheme(int theme);
    /// Shows `theme`, and has every group of texts brought to one size measured again.
    void updateTheme(const Theme& theme);
    /// 1 cartoon, 2 wood, 3 sci-fi, any other number stone.
    [[nodiscard]] static Theme getTheme(int type);

    [[nodiscard]] int showTheme() const { return m_showTheme; }
    void setShowTheme(int theme) { m_showTheme = theme; }
    /// The theme the screen shows now.
    [[nodiscard]] const Theme& shown() const;

protected:
    void onStart() override;

private:
    const Session& m_session;
    ThemeLook& m_look;
    int m_showTheme = 0;
};

} // namespace vellomar
