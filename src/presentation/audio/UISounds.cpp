/*
 * Plays interface clicks from clips fetched once at construction. setButtonThemeSound prepares the
 * two themed sources, and the press methods play them if they exist and sound effects are on. The
 * theme preview has a source of its own, so trying out a theme leaves the user's clicks as they
 * are.
 */
#include "presentation/audio/UISounds.h"

#include "engine/Widgets.h"
#include "session/Session.h"

namespace vellomar {
// The session and the sound bank are held by reference, so both must outlive this object.
UISounds::UISounds(Scene& scene, const Session& session, SoundBank& sounds)
    : Component(scene)
    , m_session(session)
    , m_sounds(sounds)
    , m_soundButtonStone(sounds.clip(Sound::ButtonStone))
    , m_soundButtonCartoon(sounds.clip(Sound::ButtonCartoon))
    , m_soundButtonWood(sounds.clip(Sound::ButtonWood))
    , m_soundButtonSciFi(sounds.clip(Sound::ButtonSciFi))
    , m_soundToggleStone(sounds.clip(Sound::ToggleStone))
    , m_soundToggleCartoon(sounds.clip(Sound::ToggleCartoon))
    , m_soundToggleWood(sounds.clip(Sound::ToggleWood))
    , m_soundToggleSciFi(sounds.clip(Sound::ToggleSciFi))
{
}

UISounds::~UISounds() = default;

std::shared_ptr<const AudioClip> UISounds::buttonClip(int theme) const
{
    switch (theme) {
    case 0:
        return m_soundButtonStone;
    case 1:
        return m_soundButtonCartoon;
    case 2:
        return m_soundButtonWood;
    case 3:
        return m_soundButtonSciFi;
    default:
        return nullptr;
    }
}

std::shared_ptr<const AudioClip> UISounds::toggleClip(int theme) const
{
    switch (theme) {
    case 0:
        return m_soundToggleStone;
    case 1:
        return m_soundToggleCartoon;
    case 2:
        return m_soundToggleWood;
    case 3:
        return m_soundToggleSciFi;
    default:
        return nullptr;
    }
}

void UISounds::onCreate()
{
    m_audioButtonPress.reset();
    m_audioTogglePress.reset();
    m_audioSpecificButtonPress.reset();
    m_user.reset();
}

void UISounds::setButtonThemeSound(const std::optional<UserData>& userData)
{
    // Both clicks go, so that none of a theme or setting left behind plays later.
    m_audioButtonPress.reset();
    m_audioTogglePress.reset();
    // Stored before the checks below, so user() is up to date even when no clicks are made. The
    // theme comes from the session's settings, not from `userData`.
    m_user = userData;
    if (!userData || !m_session.settingsUser || !m_session.settingsUser->soundEffects)
        return;
    const int theme = m_session.settingsUser->theme;
    if (theme < 0 || theme > 3)
        return;
    m_audioButtonPress = m_sounds.addAudio(buttonClip(theme));
    m_audioTogglePress = m_sounds.addAudio(toggleClip(theme));
}

void UISounds::buttonPressSound()
{
    // The setting is read again at each press, so switching effects off silences existing sources
    // at once. If they were off when the sources were due, setButtonThemeSound must run again.
    if (m_audioButtonPress && m_session.soundEffectsOn())
        m_audioButtonPress->play();
}

void UISounds::togglePressSound(Toggle* toggle)
{
    if (!m_audioTogglePress || !m_session.soundEffectsOn())
        return;
    // Without a toggle or a group, both switching on and switching off click.
    if (!toggle || !toggle->group() || toggle->isOn())
        m_audioTogglePress->play();
}

void UISounds::buttonSpecificPressSound(int theme)
{
    // Made on first use and kept until onCreate, so later calls only swap the clip.
    if (!m_audioSpecificButtonPress)
        m_audioSpecificButtonPress = m_sounds.addAudio(nullptr);
    if (theme >= 0 && theme <= 3)
        m_audioSpecificButtonPress->setClip(buttonClip(theme));
    m_audioSpecificButtonPress->play();
}

} // namespace vellomar
