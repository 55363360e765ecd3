#pragma once

#include "engine/Component.h"
#include "presentation/audio/SoundBank.h"

#include <array>
#include <memory>

namespace vellomar {

struct Session;

/// The match's event sounds: dealing, your turn, right and wrong caption, winning, losing and
/// the alert (which the main screen uses too). Each plays only while sound effects are on.
class GameSounds : public Component {
    Q_OBJECT

public:
    GameSounds(Scene& scene, const Session& session, SoundBank& sounds);
    ~GameSounds() override;

    Q_INVOKABLE void playSoundDealCard();
    Q_INVOKABLE void playSoundYourTurn();
    Q_INVOKABLE void playSoundGuessCorrect();
    Q_INVOKABLE void playSoundGuessIncorrect();
    Q_INVOKABLE void playSoundGameWinner();
    Q_INVOKABLE void playSoundGameLoser();
    Q_INVOKABLE void playSoundAlert();

protected:
    void onCreate() override;

private:
    void play(const std::unique_ptr<AudioSource>& source) const;

    const Session& m_session;
    SoundBank& m_sounds;
    std::shared_ptr<const AudioClip> m_soundPlayerTurn;
    std::shared_ptr<const AudioClip> m_soundGuessCorrect;
    std::shared_ptr<const AudioClip> m_soundGuessIncorrect;
    std::shared_ptr<const AudioClip> m_soundGameWinner;
    std::shared_ptr<const AudioClip> m_soundGameLoser;
    std::shared_ptr<const AudioClip> m_soundAlert;
    std::shared_ptr<const AudioClip> m_soundDealCardWhoosh;
    std::unique_ptr<AudioSource> m_audioPlayerTurn;
    std::unique_ptr<AudioSource> m_audioGuessCorrect;
    std::unique_ptr<AudioSource> m_audioGuessIncorrect;
    std::unique_ptr<AudioSource> m_audioGameWinner;
    std::unique_ptr<AudioSource> m_audioGameLoser;
    std::unique_ptr<AudioSource> m_audioAlert;
    std::unique_ptr<AudioSource> m_audioDealCardWhoosh;
};

} // namespace vellomar
