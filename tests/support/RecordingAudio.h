/*
 * Each source holds its clip, pitch, volume and start offset as they are set, and a play copies
 * them, with the clock's time, into one list that the device owns. Sources write through a
 * reference to their device, so the device must outlive them.
 */
#pragma once

// An audio device that plays nothing and writes down every play: which clip, when, at what
// pitch and from where in the clip.

#include "platform/Audio.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellomar::testing {

struct PlayedSound {
    double at; ///< engine time of the play
    std::string clip; ///< "" when the source had no clip
    float pitch;
    double startTime; ///< seconds into the clip
    float volume;

    // Compares exactly, floats included: an expected pitch must be the very value that was set,
    // not one near it.
    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

class RecordingAudio final : public AudioDevice {
public:
    // `clock` is called at each play, not here, and must hold a function: calling an empty one
    // throws.
    explicit RecordingAudio(std::function<Seconds()> clock)
        : m_clock(std::move(clock))
    {
    }

    // In the order of the play calls across all the device's sources; nothing here empties it.
    std::vector<PlayedSound> played;
    int sourcesMade = 0;

    [[nodiscard]] std::shared_ptr<const AudioClip> createClip(std::string name, const Pcm& pcm) override
    {
        return std::make_shared<Clip>(std::move(name), pcm.length());
    }
    [[nodiscard]] std::unique_ptr<AudioSource> createSource() override
    {
        ++sourcesMade;
        return std::make_unique<Source>(*this);
    }

private:
    struct Clip final : AudioClip {
        Clip(std::string n, Seconds l)
            : clipName(std::move(n))
            , clipLength(l)
        {
        }
        [[nodiscard]] const std::string& name() const override { return clipName; }
        [[nodiscard]] Seconds length() const override { return clipLength; }
        std::string clipName;
        Seconds clipLength;
    };
    struct Source final : AudioSource {
        explicit Source(RecordingAudio& d)
            : device(d)
        {
        }
        void setClip(std::shared_ptr<const AudioClip> c) override { current = std::move(c); }
        [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const override { return current; }
        void setVolume(float v) override { volume = v; }
        void setPitch(float p) override { pitchValue = p; }
        [[nodiscard]] float pitch() const override { return pitchValue; }
        void setLoop(bool) override { }
        void setStartTime(Seconds offset) override { start = offset; }
        [[nodiscard]] Seconds startTime() const override { return start; }
        // The settings stay for the next play: pitch 1.5, play, pitch 1, play leaves 1.5 and then
        // 1 in the list.
        void play() override
        {
            device.played.push_back(
                {device.m_clock().count(), current ? current->name() : "", pitchValue, start.count(), volume});
        }
        void stop() override { }
        // A sound counts as over at once, even right after its play.
        [[nodiscard]] bool isPlaying() const override { return false; }

        RecordingAudio& device;
        std::shared_ptr<const AudioClip> current;
        float volume = 1;
        float pitchValue = 1;
        Seconds start {0};
    };

    std::function<Seconds()> m_clock;
};

} // namespace vellomar::testing
