#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "presentation/audio/SoundBank.h"

#include <memory>
#include <optional>

namespace vellomar {

struct Session;
class Toggle;

/// The click of buttons and toggles, in the sound of the user's colour theme. Every screen
/// calls setButtonThemeSound when it starts; QML binds its buttons and toggles to the presses.
class UISounds : public Component {
    Q_OBJECT

public:
    UISounds(Scene& scene, const Session& session, SoundBank& sounds);
    ~UISounds() override;

    /// Makes the clicks of the user's theme; none without a user or with sound effects off.
    void setButtonThemeSound(const std::optional<UserData>& userData);
    Q_INVOKABLE void buttonPressSound();
    /// A toggle of a group clicks only when switched on, so a change in a group clicks once.
    Q_INVOKABLE void togglePressSound(vellomar::Toggle* toggle = nullptr);
    /// The click of theme `theme` (0 to 3), whatever the sound-effects setting: for choosing a
    /// theme by ear. Another number plays the click chosen last.
    Q_INVOKABLE void buttonSpecificPressSound(int theme);

    [[nodiscard]] AudioSource* audioButtonPress() const { return m_audioButtonPress.get(); }
    [[nodiscard]] AudioSource* audioTogglePress() const { return m_audioTogglePress.get(); }
    [[nodiscard]] const std::optional<UserData>& user() const { return m_user; }

protected:
    void onCreate() override;

private:
    /// The clips of theme `theme` (0 to 3).
    [[nodiscard]] std::shared_ptr<const AudioClip> buttonClip(int theme) const;
    [[nodiscard]] std::shared_ptr<const AudioClip> toggleClip(int theme) const;

    const Session& m_session;
    SoundBank& m_sounds;
    std::shared_ptr<const AudioClip> m_soundButtonStone;
    std::shared_ptr<const AudioClip> m_soundButtonCartoon;
    std::shared_ptr<const AudioClip> m_soundButtonWood;
    std::shared_ptr<const AudioClip> m_soundButtonSciFi;
    std::shared_ptr<const AudioClip> m_soundToggleStone;
    std::shared_ptr<const AudioClip> m_soundToggleCartoon;
    std::shared_ptr<const AudioClip> m_soundToggleWood;
    std::shared_ptr<const AudioClip> m_soundToggleSciFi;
    std::unique_ptr<AudioSource> m_audioButtonPress;
    std::unique_ptr<AudioSource> m_audioTogglePress;
    std::unique_ptr<AudioSource> m_audioSpecificButtonPress;
    std::optional<UserData> m_user;
};

} // namespace vellomar
