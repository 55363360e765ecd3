#include "presentation/audio/UISounds.h"

#include "engine/Widgets.h"
#include "session/Session.h"

namespace vellomar {
namespace {

constexpr Sound kButtonByTheme[] = {Sound::ButtonStone, Sound::ButtonCartoon, Sound::ButtonWood, Sound::ButtonSciFi};
constexpr Sound kToggleByTheme[] = {Sound::ToggleStone, Sound::ToggleCartoon, Sound::ToggleWood, Sound::ToggleSciFi};

bool isTheme(int theme)
{
    return theme >= 0 && theme < int(std::size(kButtonByTheme));
}

} // namespace

UISounds::UISounds(Scene& scene, const Session& session, SoundBank& sounds)
    : Component(scene)
    , m_session(session)
    , m_sounds(sounds)
{
}

UISounds::~UISounds() = default;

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
    m_user = userData;
    if (!userData || !m_session.settingsUser || !m_session.settingsUser->soundEffects)
        return;
    const int theme = m_session.settingsUser->theme;
    if (!isTheme(theme))
        return;
    m_audioButtonPress = m_sounds.addAudio(m_sounds.clip(kButtonByTheme[theme]));
    m_audioTogglePress = m_sounds.addAudio(m_sounds.clip(kToggleByTheme[theme]));
}

void UISounds::buttonPressSound()
{
    if (m_audioButtonPress && m_session.soundEffectsOn())
        m_audioButtonPress->play();
}

void UISounds::togglePressSound(Toggle* toggle)
{
    if (!m_audioTogglePress || !m_session.soundEffectsOn())
        return;
    if (!toggle || !toggle->group() || toggle->isOn())
        m_audioTogglePress->play();
}

void UISounds::buttonSpecificPressSound(int theme)
{
    if (!m_audioSpecificButtonPress)
        m_audioSpecificButtonPress = m_sounds.addAudio(nullptr);
    if (isTheme(theme))
        m_audioSpecificButtonPress->setClip(m_sounds.clip(kButtonByTheme[theme]));
    m_audioSpecificButtonPress->play();
}

} // namespace vellomar
