#include "presentation/audio/SoundBank.h"

#include <string>
#include <vector>

namespace vellomar {

SoundBank::SoundBank(AudioDevice& device)
    : m_device(device)
{
}

SoundBank::~SoundBank() = default;

void SoundBank::prepareInBackground()
{
    if (m_worker.joinable())
        return;
    std::vector<std::size_t> toMake;
    for (std::size_t i = 0; i < m_made.size(); ++i)
        if (!m_clips[i]) {
            m_making[i] = m_made[i].get_future();
            toMake.push_back(i);
        }
    m_worker = std::jthread([this, toMake](const std::stop_token& stop) {
        for (const std::size_t i : toMake) {
            if (stop.stop_requested())
                return;
            m_made[i].set_value(renderSound(Sound(i)));
        }
    });
}

std::shared_ptr<const AudioClip> SoundBank::clip(Sound sound)
{
    const auto i = std::size_t(sound);
    auto& kept = m_clips[i];
    if (!kept) {
        // The worker's copy when it is making them (waiting for it if it is not there yet).
        const Pcm pcm = m_making[i].valid() ? m_making[i].get() : renderSound(sound);
        kept = m_device.createClip(std::string(soundName(sound)), pcm);
    }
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
