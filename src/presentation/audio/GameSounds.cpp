/*
 * Plays the short sounds that mark events in a match. The constructor takes the clips from the
 * bank and onCreate gives each its own source, so one event does not restart another's sound. The
 * public methods all go through play, which decides whether anything is heard.
 */
#include "presentation/audio/GameSounds.h"

#include "session/Session.h"

namespace vellomar {

GameSounds::GameSounds(Scene& scene, const Session& session, SoundBank& sounds)
    : Component(scene)
    , m_session(session)
    , m_sounds(sounds)
    , m_soundPlayerTurn(sounds.clip(Sound::PlayerTurn))
    , m_soundGuessCorrect(sounds.clip(Sound::GuessCorrect))
    , m_soundGuessIncorrect(sounds.clip(Sound::GuessIncorrect))
    , m_soundGameWinner(sounds.clip(Sound::GameWinner))
    , m_soundGameLoser(sounds.clip(Sound::GameLoser))
    , m_soundAlert(sounds.clip(Sound::Alert))
    , m_soundDealCardWhoosh(sounds.clip(Sound::DealCardWhoosh))
{
}

GameSounds::~GameSounds() = default;

// Looping and volume are left to addAudio's defaults, so a change there reaches all of these
// sounds.
void GameSounds::onCreate()
{
    m_audioPlayerTurn = m_sounds.addAudio(m_soundPlayerTurn);
    m_audioGuessCorrect = m_sounds.addAudio(m_soundGuessCorrect);
    m_audioGuessIncorrect = m_sounds.addAudio(m_soundGuessIncorrect);
    m_audioGameWinner = m_sounds.addAudio(m_soundGameWinner);
    m_audioGameLoser = m_sounds.addAudio(m_soundGameLoser);
    m_audioAlert = m_sounds.addAudio(m_soundAlert);
    m_audioDealCardWhoosh = m_sounds.addAudio(m_soundDealCardWhoosh);
}

// The null check lets a sound be asked for before onCreate has made the sources: the call is
// dropped, not kept for later.
void GameSounds::play(const std::unique_ptr<AudioSource>& source) const
{
    if (source && m_session.soundEffectsOn())
        source->play();
}

void GameSounds::playSoundDealCard()
{
    play(m_audioDealCardWhoosh);
}
void GameSounds::playSoundYourTurn()
{
    play(m_audioPlayerTurn);
}
void GameSounds::playSoundGuessCorrect()
{
    play(m_audioGuessCorrect);
}
void GameSounds::playSoundGuessIncorrect()
{
    play(m_audioGuessIncorrect);
}
void GameSounds::playSoundGameWinner()
{
    play(m_audioGameWinner);
}
void GameSounds::playSoundGameLoser()
{
    play(m_audioGameLoser);
}
void GameSounds::playSoundAlert()
{
    play(m_audioAlert);
}

} // namespace vellomar
