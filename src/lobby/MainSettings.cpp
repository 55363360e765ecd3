/*
 * Runs an edit session on the player's settings, from filling the panel to storing the result.
 * Opening copies the session's values into the widgets, and edits then mark the session dirty.
 * Closing a dirty panel goes through the confirm dialog, whose answer either saves or puts the
 * former background back. A save writes the session first, then the local store, then sends the
 * user to the server, whose answer closes the panel or opens it again. The rest of the screen is
 * reached through the callbacks in m_screen, most of which are tested before use because they may
 * be unset.
 */
#include "lobby/MainSettings.h"

#include "DataStructs/TextLimits.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "UtilsClasses/widgets/Toggles.h"
#include "com/AccountCom.h"
#include "engine/Scene.h"
#include "lobby/Log.h"
#include "presentation/audio/UISounds.h"
#include "session/Session.h"

namespace vellomar {

// Wires the widgets once. The handlers of the name, sound and repeat toggles store or filter
// values only while the session holds settings, but mark the panel as edited either way.
MainSettings::MainSettings(Scene& scene, Session& session, UserDataLoader& userData, PlayerCom& players,
    UISounds& sounds, Dialog& connectionWarning)
    : Component(scene)
    , m_session(session)
    , m_userData(userData)
    , m_players(players)
    , m_sounds(sounds)
    , m_connectionWarning(connectionWarning)
{
    static constexpr std::array<const char*, 4> kThemeNames {"Stone", "Cartoon", "Wood", "Sci-fi"};
    for (std::size_t i = 0; i < m_themes.size(); ++i) {
        Toggle& theme = m_themes.at(i);
        theme.setText(tr(kThemeNames.at(i)));
        theme.setGroup(&m_themeGroup);
        theme.setTag(QStringLiteral("Toggle")); // the theme gives its tile the toggle sprites
        m_themeCounts.at(i) = &scene.add<CountToggle>(&theme, int(i), true);
        // The panel is the label's parent and so owns it; the array only keeps a plain pointer for
        // the accessors.
        auto* name = new Label(&m_settingsPanel);
        name->setText(theme.text());
        name->setTag(QStringLiteral("TextHeader"));
        name->setBestFitRange(5, kThemeNameSize);
        name->setBestFit(true);
        m_themeNames.at(i) = name;
        theme.onValueChanged([this, i](bool on) {
            // A tile that goes off is ignored, so a pick is taken once, from the tile that goes
            // on. The index is captured by value because the loop variable is gone when the
            // handler runs.
            if (on && !m_mirroring)
                setWallpaperById(int(i));
        });
    }
    m_settingsPanel.setTag(QStringLiteral("PopupPanel"));
    m_confirmPanel.setTag(QStringLiteral("PopupPanel2")); // asked over the settings
    m_settingsUsername.setCharacterLimit(static_cast<int>(kTextLimits.loginName));
    m_settingsUsername.onValueChanged([this](const QString& text) {
        if (m_mirroring)
            return;
        settingsChanged = true;
        if (m_session.settingsUser) {
            const QString clean = filtered(text);
            // Writing the text back can run this handler again; the comparison ends that as soon
            // as the filter has nothing more to change.
            if (clean != text)
                m_settingsUsername.setText(clean);
        }
    });
    m_settingsSoundEffects.setText(tr("Sound effects"));
    m_settingsSoundEffects.onValueChanged([this](bool on) {
        if (m_mirroring)
            return;
        settingsChanged = true;
        if (m_session.settingsUser)
            m_session.settingsUser->soundEffects = on;
    });
    m_settingsRepeatGame.setText(tr("Offer a repeat game"));
    m_settingsRepeatGame.onValueChanged([this](bool on) {
        if (m_mirroring)
            return;
        settingsChanged = true;
        if (m_session.settingsUser)
            m_session.settingsUser->repeatGame = on;
    });
}

QList<QObject*> MainSettings::settingsThemeToggles()
{
    QList<QObject*> toggles;
    for (Toggle& theme : m_themes)
        toggles.push_back(&theme);
    return toggles;
}

QList<QObject*> MainSettings::settingsThemeCounts() const
{
    return {m_themeCounts.begin(), m_themeCounts.end()};
}

std::vector<Label*> MainSettings::themeNames() const
{
    return {m_themeNames.begin(), m_themeNames.end()};
}

QList<QObject*> MainSettings::settingsThemeNames() const
{
    return {m_themeNames.begin(), m_themeNames.end()};
}

QString MainSettings::filtered(const QString& text) const
{
    return m_screen.filter ? m_screen.filter(text) : text;
}

void MainSettings::reset()
{
    themeChanged = settingsSaved = settingsChanged = false;
    settingsCurrentTheme = 0;
}

// Copies session values into the widgets. Without a user it returns early, and the widgets keep
// what they showed before.
void MainSettings::updateSettingsScreen()
{
    if (!m_session.user)
        return;
    // Raised before the first setter and lowered after the last, as setText and setIsOn can call
    // the edit handlers, which would mark an untouched panel as changed.
    m_mirroring = true;
    const UserSettings settings = m_session.settingsUser.value_or(UserSettings {});
    m_settingsVersion.setText(tr("Vellomar Version: %1").arg(m_session.appVersion));
    m_settingsUsername.setText(QString::fromStdString(m_session.user->login_name));
    m_settingsSoundEffects.setIsOn(settings.soundEffects);
    m_settingsRepeatGame.setIsOn(settings.repeatGame);
    settingsCurrentTheme = settings.theme;
    for (Toggle& theme : m_themes)
        theme.setIsOnWithoutNotify(false);
    // A stored theme outside 0 to 3 leaves every tile off instead of making at() throw: 2 turns on
    // "Wood", while -1 or 4 selects nothing. The sign is tested before the cast, which would turn
    // -1 into a huge index.
    if (settings.theme >= 0 && std::size_t(settings.theme) < m_themes.size())
        m_themes.at(std::size_t(settings.theme)).setIsOnWithoutNotify(true);
    for (CountToggle* count : m_themeCounts)
        count->updateSprites(); // set without notice, so their tiles are told
    m_mirroring = false;
}

void MainSettings::userOptionsClick()
{
    updateSettingsScreen();
    // Cleared after the filling, so that the panel opens as unedited and closing it at once asks
    // nothing.
    themeChanged = settingsSaved = settingsChanged = false;
    m_settingsPanel.show();
}

void MainSettings::closeSettingsPanel()
{
    if (settingsChanged)
        openConfirmPanel(SaveSettings);
    else
        leaveSettingsPanel();
}

// Previews a theme without storing it: the id stays in settingsCurrentTheme until saveSettings
// copies it into the session. With theme 0 stored and 2 picked, the screen shows 2, and answering
// No brings back 0.
void MainSettings::setWallpaperById(int id)
{
    themeChanged = settingsChanged = true;
    settingsCurrentTheme = id;
    if (m_screen.setBackground)
        m_screen.setBackground(id);
}

// Remembers the question so that the Yes and No handlers know what was asked. The save question
// replaces the settings panel, while the friends question leaves it alone.
void MainSettings::openConfirmPanel(int type)
{
    currConfirmType = type;
    if (type == RemoveFriends) {
        m_confirmText.setText(tr("Are you sure you want to remove the selected friend(s)?"));
        m_confirmPanel.show();
    } else if (type == SaveSettings) {
        m_confirmText.setText(tr("Settings have changed, would you like to save?"));
        m_confirmPanel.show();
        m_settingsPanel.close();
    }
}

void MainSettings::confirmYesClick()
{
    m_confirmPanel.close();
    if (currConfirmType == RemoveFriends && m_screen.removeFriendClick)
        m_screen.removeFriendClick();
    else if (currConfirmType == SaveSettings)
        saveSettings();
    // Reset last, since the branches above still read it.
    currConfirmType = None;
}

void MainSettings::confirmNoClick()
{
    m_confirmPanel.close();
    if (currConfirmType == SaveSettings) {
        // The session still holds the theme from before the preview, as only a save writes it
        // there.
        settingsCurrentTheme = m_session.settingsUser ? m_session.settingsUser->theme : 0;
        if (m_screen.setBackground)
            m_screen.setBackground(settingsCurrentTheme);
        themeChanged = settingsChanged = true;
        leaveSettingsPanel();
    }
    currConfirmType = None;
}

void MainSettings::leaveSettingsPanel()
{
    themeChanged = false;
    m_settingsPanel.close();
    if (m_screen.showMain)
        m_screen.showMain();
}

// Checks first, then stores: a missing server user or a short name returns before anything in the
// session is touched.
void MainSettings::saveSettings()
{
    if (!m_session.user || m_session.user->id == 0) {
        // No server user yet: nothing to save it to; the start-up restore runs again.
        if (m_screen.loadUserData)
            m_screen.loadUserData();
        return;
    }
    // Filtered and trimmed before it is measured, so " A " counts as one character and is refused.
    const QString name = filtered(m_settingsUsername.text()).trimmed();
    if (name.size() < kMinNameLength) {
        // An empty or one-letter name would be saved as the user's: the panel stays open.
        m_settingsPanel.show();
        if (m_screen.setErrorPanel)
            m_screen.setErrorPanel(tr("Please enter a username that is at least 2 characters."), 0);
        return;
    }
    UserSettings settings = m_session.settingsUser.value_or(UserSettings {});
    settings.login_name = name.toStdString();
    // Compared before the next line overwrites the session's name; afterwards the two would always
    // be equal.
    const bool nameChanged = settings.login_name != m_session.user->login_name;
    m_session.user->login_name = settings.login_name;
    settings.theme = settingsCurrentTheme;
    settings.soundEffects = m_settingsSoundEffects.isOn();
    settings.repeatGame = m_settingsRepeatGame.isOn();
    m_session.settingsUser = settings;

    // Read before the save, so that the comparison below sees the former values and not the new
    // ones.
    const UserSettings former = m_userData.getUserSettings();
    try {
        m_userData.saveSettingsData(settings);
    } catch (const StoreError& failure) {
        // A failed local write is only logged; the session keeps the new settings and the server
        // is still asked.
        qCWarning(lcLobby) << "The settings were not saved:" << failure.what();
    }
    if (nameChanged || former.theme != settings.theme || former.soundEffects != settings.soundEffects
        || former.repeatGame != settings.repeatGame)
        logEvent("Add to Wishlist");

    m_sounds.setButtonThemeSound(m_session.user);
    const Callback done = [this](const std::string& d, bool e) { return doneUpdatingUser(d, e); };
    run(m_players.updateUser(*m_session.user, done, &m_connectionWarning));
}

// Receives the server's answer to saveSettings. settingsSaved is set only on success, and the
// panel closes then even if it was opened again meanwhile.
bool MainSettings::doneUpdatingUser(const std::string& data, bool error)
{
    if (error) {
        qCWarning(lcLobby).noquote() << "The user was not updated:" << QString::fromStdString(data);
        // The panel stays, with the reason in the screen's own error text.
        m_settingsPanel.show();
        if (m_screen.setErrorPanel)
            m_screen.setErrorPanel(
                tr("The game server did not take your new settings. Please check your name and try again."), 0);
        return true;
    }
    settingsSaved = true;
    m_settingsPanel.close();
    if (m_screen.showMain)
        m_screen.showMain();
    return true;
}

} // namespace vellomar
