#pragma once

#include "engine/Component.h"
#include "presentation/theme/Theme.h"

#include <QPointer>

#include <vector>

namespace vellomar {

struct Session;
class Widget;
class ImageWidget;
class CountToggle;

/// The item templates of a screen, from which its lists make their rows. Each may be left empty.
/// A template is a hidden widget whose parts are its children (QObject children, found by their
/// tags).
struct ThemeTemplates {
    QPointer<ImageWidget> gameSearchRow;
    QPointer<ImageWidget> picSlotWithCaption;
    QPointer<ImageWidget> picSlotNoCaption;
    QPointer<ImageWidget> playerRow;
    QPointer<ImageWidget> playerRowSecond;
    QPointer<ImageWidget> playerRowSmall;
    QPointer<ImageWidget> teamHeader;
    QPointer<ImageWidget> cardBackChoice;
    QPointer<CountToggle> cardBackChoiceToggle; ///< the card-back choice's count toggle
    QPointer<ImageWidget> friendRow;
    QPointer<ImageWidget> contactRow;
    QPointer<ImageWidget> buttonRow;
    QPointer<ImageWidget> picSetPanel;
    QPointer<ImageWidget> mainFriendRow;
    QPointer<ImageWidget> chatRow;
};

/// Puts a screen in its colour theme. Every screen carries one: when the screen starts it shows
/// the signed-in user's theme (`showTheme` while no one is signed in), and `ChangeTheme` shows
/// another while the screen stays (the chip shop's preview, and its return to the user's own).
///
/// The kit draws its colours, fonts and corners from the window's ThemeLook. The screens'
/// widgets carry tags ("TextHeader", "PopupPanel", "ReadyButton"...): a pass gives every shown
/// widget of the screen its tag's sprite or font from the theme, and `ChangeTheme` also restyles
/// the item templates, so that rows made from them afterwards carry the theme too. Widgets that
/// are hidden during a pass keep their look; `applyThemeToInactive` restyles one later. A dialog
/// counts as shown, open or closed: it stands in its screen and only opens over it.
class ThemeHandler : public Component {
    Q_OBJECT
    Q_PROPERTY(int showTheme READ showTheme WRITE setShowTheme)

public:
    ThemeHandler(Scene& scene, const Session& session, ThemeLook& look);

    /// Shows theme `theme` (0 to 3; other numbers give stone) on the screen and its templates.
    Q_INVOKABLE void ChangeTheme(int theme);
    /// Shows `theme` and restyles the screen's shown, tagged widgets with it.
    void updateTheme(const Theme& theme);
    /// 1 cartoon, 2 wood, 3 sci-fi, any other number stone.
    [[nodiscard]] static Theme getTheme(int type);
    /// Restyles one widget by its tag with the signed-in user's theme; without a user, nothing.
    void applyThemeToInactive(Widget& go);

    /// A button's sprites (its own, pressed and icon) from `setup`.
    void setButtonSprites(Widget& object, const ButtonSetup& setup);
    /// A header's font; a group of texts that holds it is measured again.
    void applyToTextHeaders(Widget& object, const Theme& theme);
    /// Count toggles, secondary toggle marks and the picture screen's camera and gallery switch.
    void setupToggles(const Theme& theme);
    /// Popups and their headers.
    void setupPanels(const Theme& theme);

    [[nodiscard]] int showTheme() const { return m_showTheme; }
    void setShowTheme(int theme) { m_showTheme = theme; }
    /// The theme the screen shows now.
    [[nodiscard]] const Theme& shown() const;

    ThemeTemplates templates;
    QPointer<ImageWidget> pleaseWait;
    QPointer<ImageWidget> playerTurnBox;

protected:
    void onStart() override;

private:
    /// The shown widgets of the screen tagged `tag`.
    [[nodiscard]] std::vector<Widget*> tagged(const QString& tag) const;
    [[nodiscard]] std::vector<Widget*> shownWidgets() const;
    void setSprite(const QString& tag, const QString& sprite);
    void applyToTemplates(const Theme& theme);
    void dressCountToggle(CountToggle& toggle, const ToggleTheme& sprites);

    const Session& m_session;
    ThemeLook& m_look;
    int m_showTheme = 0;
};

} // namespace vellomar
