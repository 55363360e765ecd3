#pragma once

#include "com/Requests.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QList>

#include <array>
#include <vector>

namespace vellomar {

class CountToggle;
class PlayerCom;
class UISounds;
class UserDataLoader;
struct Session;

/// The main screen's settings panel: the user name, the colour theme, sound effects and repeat
/// games, with the confirm dialog that asks before changes are dropped. A picked theme shows at
/// once; the rest takes effect when saved.
class MainSettings : public Component {
    Q_OBJECT
    WIDGET(Dialog, settingsPanel)
    WIDGET(InputField, settingsUsername)
    WIDGET(Toggle, settingsSoundEffects)
    WIDGET(Toggle, settingsRepeatGame)
    WIDGET(Label, settingsVersion)
    WIDGET(Dialog, confirmPanel)
    WIDGET(Label, confirmText)
    Q_PROPERTY(QList<QObject*> settingsThemeToggles READ settingsThemeToggles CONSTANT)
    Q_PROPERTY(QList<QObject*> settingsThemeNames READ settingsThemeNames CONSTANT)
    Q_PROPERTY(QList<QObject*> settingsThemeCounts READ settingsThemeCounts CONSTANT)

public:
    /// The shortest user name, as the name entry asks for it.
    static constexpr int kMinNameLength = 2;
    /// The largest size that a theme's name may take in its tile, before the group's rule.
    static constexpr int kThemeNameSize = 32;

    enum ConfirmType { None = -1, SaveSettings = 0, RemoveFriends = 1 };

    struct Screen {
        std::function<void(int theme)> setBackground;
        /// Closes the menu and shows the showcase card and the backdrop with the game buttons.
        std::function<void()> showMain;
        std::function<void()> loadUserData;
        std::function<void(const QString& message, int type)> setErrorPanel;
        std::function<void()> removeFriendClick;
        /// The bad-word filter of typed names.
        std::function<QString(const QString&)> filter;
    };

    MainSettings(Scene& scene, Session& session, UserDataLoader& userData, PlayerCom& players, UISounds& sounds,
        Dialog& connectionWarning);
    void setScreen(Screen screen) { m_screen = std::move(screen); }

    Q_INVOKABLE void userOptionsClick();
    Q_INVOKABLE void closeSettingsPanel();
    Q_INVOKABLE void saveSettings();
    Q_INVOKABLE void setWallpaperById(int id);
    Q_INVOKABLE void openConfirmPanel(int type);
    Q_INVOKABLE void confirmYesClick();
    Q_INVOKABLE void confirmNoClick();
    void updateSettingsScreen();
    void leaveSettingsPanel();
    bool doneUpdatingUser(const std::string& data, bool error);

    bool themeChanged = false;
    bool settingsSaved = false;
    bool settingsChanged = false;
    int settingsCurrentTheme = 0;
    int currConfirmType = None;

    /// Back to the state of a fresh start of the screen.
    void reset();

    /// The four theme choices, in theme order.
    [[nodiscard]] QList<QObject*> settingsThemeToggles();
    /// The names on the theme choices, in theme order: headers that fit their tiles, which the
    /// scene brings to one size.
    [[nodiscard]] std::vector<Label*> themeNames() const;
    [[nodiscard]] QList<QObject*> settingsThemeNames() const;
    /// The count toggles of the theme choices, in theme order: the theme gives their tiles its
    /// toggle sprites.
    [[nodiscard]] QList<QObject*> settingsThemeCounts() const;

private:
    [[nodiscard]] QString filtered(const QString& text) const;

    Session& m_session;
    UserDataLoader& m_userData;
    PlayerCom& m_players;
    UISounds& m_sounds;
    Dialog& m_connectionWarning;
    Screen m_screen;
    ToggleGroup m_themeGroup;
    std::array<Toggle, 4> m_themes;
    /// Parts of the settings panel, so that the theme gives them its header font.
    std::array<Label*, 4> m_themeNames {};
    std::array<CountToggle*, 4> m_themeCounts {};
    bool m_mirroring = false; ///< the panel is being filled in: its changes are not edits
};

} // namespace vellomar
