#pragma once

#include "platform/Audio.h"

#include <memory>
#include <vector>

namespace vellomar {

struct AlContext;

/// Sound through OpenAL Soft: the default output device, or a loopback device that mixes into
/// memory so that a test can hear what plays.
class OpenAlAudio final : public AudioDevice {
public:
    /// The default output device; null, with one log line, when the machine has none.
    static std::unique_ptr<OpenAlAudio> open();
    /// A device that mixes mono float samples at `sampleRate` when asked (render); null when
    /// the library lacks loopback rendering.
    static std::unique_ptr<OpenAlAudio> openLoopback(int sampleRate);
    ~OpenAlAudio() override;

    [[nodiscard]] std::shared_ptr<const AudioClip> createClip(std::string name, const Pcm& pcm) override;
    [[nodiscard]] std::unique_ptr<AudioSource> createSource() override;

    /// Loopback devices only: mixes the next `frames` samples of everything playing.
    [[nodiscard]] std::vector<float> render(int frames);

private:
    explicit OpenAlAudio(std::shared_ptr<AlContext> context);
    std::shared_ptr<AlContext> m_context;
};

/// The default output device, or silence when there is none.
[[nodiscard]] std::unique_ptr<AudioDevice> openAudioOrSilence();

} // namespace vellomar
