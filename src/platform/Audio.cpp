/*
 * Gives the game a sound device that accepts calls and stays mute. A clip holds its name and
 * length, and a source hands back the clip, pitch and start time last set. Volume and loop are
 * dropped, as AudioSource has no getter for them.
 */
#include "platform/Audio.h"

#include "platform/Log.h"

namespace vellomar {
namespace {

class SilentClip final : public AudioClip {
public:
    SilentClip(std::string name, Seconds length)
        : m_name(std::move(name))
        , m_length(length)
    {
    }
    [[nodiscard]] const std::string& name() const override { return m_name; }
    [[nodiscard]] Seconds length() const override { return m_length; }

private:
    std::string m_name;
    Seconds m_length;
};

class SilentSource final : public AudioSource {
public:
    void setClip(std::shared_ptr<const AudioClip> clip) override { m_clip = std::move(clip); }
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const override { return m_clip; }
    void setVolume(float) override { }
    void setPitch(float pitch) override { m_pitch = pitch; }
    [[nodiscard]] float pitch() const override { return m_pitch; }
    void setLoop(bool) override { }
    void setStartTime(Seconds offset) override { m_start = offset; }
    [[nodiscard]] Seconds startTime() const override { return m_start; }
    void play() override { }
    void stop() override { }
    // False even right after play(), so a caller that waits for the sound to end goes on at once.
    [[nodiscard]] bool isPlaying() const override { return false; }

private:
    std::shared_ptr<const AudioClip> m_clip;
    float m_pitch = 1;
    Seconds m_start {0};
};

} // namespace

std::shared_ptr<const AudioClip> SilentAudio::createClip(std::string name, const Pcm& pcm)
{
    // Only the length is taken from the samples: 22050 of them at 44100 a second give 0.5 s.
    return std::make_shared<SilentClip>(std::move(name), pcm.length());
}

std::unique_ptr<AudioSource> SilentAudio::createSource()
{
    return std::make_unique<SilentSource>();
}

} // namespace vellomar
