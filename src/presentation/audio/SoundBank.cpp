/*
 * Turns a Sound into a clip on the audio device, synthesising its samples at most once and keeping
 * both. The worker and clip() meet in SoundRenders, so whichever asks first does the work and the
 * other waits or reuses it.
 */
#include "presentation/audio/SoundBank.h"

#include <string>
#include <vector>

namespace vellomar {

const Pcm& SoundRenders::pcm(Sound sound)
{
    const auto i = std::size_t(sound);
    // If synthesis throws, the flag stays unset and the next call tries again.
    std::call_once(m_once[i], [this, sound, i] { m_pcm[i] = renderSound(sound); });
    return m_pcm[i];
}

SoundBank::SoundBank(AudioDevice& device, std::shared_ptr<SoundRenders> renders)
    : m_device(device)
    , m_renders(renders ? std::move(renders) : std::make_shared<SoundRenders>())
{
}

SoundBank::~SoundBank() = default;

void SoundBank::prepareInBackground()
{
    if (m_worker.joinable())
        return;
    // The worker fills only the renders, of which it holds a share. It checks for a stop between
    // clips, so the bank's end may wait for the one in hand.
    m_worker = std::jthread([renders = m_renders](const std::stop_token& stop) {
        for (int i = 0; i < kSoundCount; ++i) {
            if (stop.stop_requested())
                return;
            (void)renders->pcm(Sound(i));
        }
    });
}

std::shared_ptr<const AudioClip> SoundBank::clip(Sound sound)
{
    // This table has no lock, so clip() belongs to one thread.
    auto& kept = m_clips[std::size_t(sound)];
    if (!kept)
        kept = m_device.createClip(std::string(soundName(sound)), m_renders->pcm(sound));
    return kept;
}

std::unique_ptr<AudioSource> SoundBank::addAudio(
    std::shared_ptr<const AudioClip> clip, bool loop, bool playOnAwake, float volume)
{
    auto source = m_device.createSource();
    source->setClip(std::move(clip));
    source->setLoop(loop);
    source->setVolume(volume);
    if (playOnAwake)
        source->play();
    return source;
}

} // namespace vellomar
