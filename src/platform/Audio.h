#pragma once

// Sound output: clips of samples and sources that play them. The application owns one
// AudioDevice and hands it to what makes sounds; desktop/OpenAlAudio is the real one.

#include "engine/Time.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vellomar {

/// Mono samples in -1..1 at a sample rate: what a clip is made from.
struct Pcm {
    int sampleRate = 44100;
    std::vector<float> samples;

    [[nodiscard]] Seconds length() const { return Seconds(double(samples.size()) / sampleRate); }
};

/// Samples uploaded to a device, shared by every source that plays them.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    [[nodiscard]] virtual const std::string& name() const = 0;
    [[nodiscard]] virtual Seconds length() const = 0;
};

/// One voice. Its settings stay until changed; a play while it plays starts it again.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// No clip (null) plays silence.
    virtual void setClip(std::shared_ptr<const AudioClip> clip) = 0;
    [[nodiscard]] virtual const std::shared_ptr<const AudioClip>& clip() const = 0;
    virtual void setVolume(float volume) = 0;
    /// Playback rate: 0.5 is an octave lower and twice as long.
    virtual void setPitch(float pitch) = 0;
    [[nodiscard]] virtual float pitch() const = 0;
    virtual void setLoop(bool loop) = 0;
    /// Where in the clip each play begins, in the clip's own time; at or past the end plays
    /// nothing.
    virtual void setStartTime(Seconds offset) = 0;
    [[nodiscard]] virtual Seconds startTime() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    [[nodiscard]] virtual std::shared_ptr<const AudioClip> createClip(std::string name, const Pcm& pcm) = 0;
    [[nodiscard]] virtual std::unique_ptr<AudioSource> createSource() = 0;
};

/// What runs when there is no sound output: clips and sources keep their settings and play
/// nothing.
class SilentAudio final : public AudioDevice {
public:
    [[nodiscard]] std::shared_ptr<const AudioClip> createClip(std::string name, const Pcm& pcm) override;
    [[nodiscard]] std::unique_ptr<AudioSource> createSource() override;
};

} // namespace vellomar
