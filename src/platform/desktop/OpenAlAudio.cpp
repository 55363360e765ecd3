#include "platform/desktop/OpenAlAudio.h"

#include "platform/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vellomar {

/// The device and its context. Clips and sources hold it, so that whichever goes last closes it.
struct AlContext {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;

    AlContext() = default;
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;
    ~AlContext()
    {
        if (context) {
            if (alcGetCurrentContext() == context)
                alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }
    /// OpenAL's calls act on the current context; there may be more than one device in a process.
    void bind() const
    {
        if (alcGetCurrentContext() != context)
            alcMakeContextCurrent(context);
    }
};

namespace {

/// Standard error sent nowhere while it lives. The sound libraries write their own complaints
/// there when a machine has no sound output; the game says so in one line of its own instead.
class QuietStandardError {
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    ~QuietStandardError()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;
};

class AlClip final : public AudioClip {
public:
    AlClip(std::shared_ptr<AlContext> context, std::string name, const Pcm& pcm)
        : m_context(std::move(context))
        , m_name(std::move(name))
        , m_length(pcm.length())
    {
        m_context->bind();
        std::vector<std::int16_t> samples(pcm.samples.size());
        std::transform(pcm.samples.begin(), pcm.samples.end(), samples.begin(),
            [](float s) { return std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
        alGenBuffers(1, &m_buffer);
        alBufferData(
            m_buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
    }
    ~AlClip() override
    {
        m_context->bind();
        alDeleteBuffers(1, &m_buffer);
    }
    AlClip(const AlClip&) = delete;
    AlClip& operator=(const AlClip&) = delete;

    [[nodiscard]] const std::string& name() const override { return m_name; }
    [[nodiscard]] Seconds length() const override { return m_length; }
    [[nodiscard]] ALuint buffer() const { return m_buffer; }

private:
    std::shared_ptr<AlContext> m_context;
    std::string m_name;
    Seconds m_length;
    ALuint m_buffer = 0;
};

/// A source on two OpenAL voices. Cutting a sound off mid-way clicks, so a restart hands the
/// sound that plays to the idle voice's twin: the old one is turned down, which OpenAL does
/// smoothly, while the new one starts; a stop only turns the voice down.
class AlSource final : public AudioSource {
public:
    explicit AlSource(std::shared_ptr<AlContext> context)
        : m_context(std::move(context))
    {
        m_context->bind();
        alGenSources(2, m_voices);
        for (const ALuint voice : m_voices) {
            // Sounds of the game are not placed in space: heard as they are, from the listener.
            alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(voice, AL_POSITION, 0, 0, 0);
            alSourcef(voice, AL_ROLLOFF_FACTOR, 0);
        }
    }
    ~AlSource() override
    {
        m_context->bind();
        alSourceStopv(2, m_voices);
        alDeleteSources(2, m_voices);
    }
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;

    /// Takes effect at the next play; what plays now plays on.
    void setClip(std::shared_ptr<const AudioClip> clip) override { m_clip = std::move(clip); }
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const override { return m_clip; }
    void setVolume(float volume) override
    {
        m_volume = std::max(volume, 0.0f);
        if (isPlaying()) {
            m_context->bind();
            alSourcef(m_voices[m_current], AL_GAIN, m_volume);
        }
    }
    void setPitch(float pitch) override
    {
        m_pitch = pitch;
        m_context->bind();
        // OpenAL takes no pitch of 0 or below; the slowest it plays is a crawl.
        alSourcef(m_voices[m_current], AL_PITCH, std::max(pitch, 0.01f));
    }
    [[nodiscard]] float pitch() const override { return m_pitch; }
    void setLoop(bool loop) override
    {
        m_loop = loop;
        m_context->bind();
        alSourcei(m_voices[m_current], AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    void setStartTime(Seconds offset) override { m_start = offset; }
    [[nodiscard]] Seconds startTime() const override { return m_start; }
    void play() override
    {
        m_context->bind();
        fadeOut(m_voices[m_current]);
        m_current = 1 - m_current;
        const ALuint voice = m_voices[m_current];
        alSourceStop(voice); // turned down a play ago, and silent since
        alSourceRewind(voice);
        m_stopped = true;
        const auto* al = dynamic_cast<const AlClip*>(m_clip.get());
        alSourcei(voice, AL_BUFFER, al ? ALint(al->buffer()) : 0);
        m_voiceClips[m_current] = al ? m_clip : nullptr; // a buffer goes only once no voice holds it
        if (!al || m_start >= m_clip->length())
            return;
        alSourcef(voice, AL_GAIN, m_volume);
        alSourcef(voice, AL_PITCH, std::max(m_pitch, 0.01f));
        alSourcei(voice, AL_LOOPING, m_loop ? AL_TRUE : AL_FALSE);
        if (m_start > Seconds(0))
            alSourcef(voice, AL_SEC_OFFSET, float(m_start.count()));
        alSourcePlay(voice);
        m_stopped = false;
    }
    void stop() override
    {
        m_context->bind();
        fadeOut(m_voices[m_current]);
        m_stopped = true;
    }
    [[nodiscard]] bool isPlaying() const override
    {
        if (m_stopped)
            return false;
        m_context->bind();
        ALint state = AL_STOPPED;
        alGetSourcei(m_voices[m_current], AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    static void fadeOut(ALuint voice)
    {
        alSourcef(voice, AL_GAIN, 0.0f);
        alSourcei(voice, AL_LOOPING, AL_FALSE); // so that it ends by itself
    }

    std::shared_ptr<AlContext> m_context;
    std::shared_ptr<const AudioClip> m_clip;
    ALuint m_voices[2] = {0, 0};
    std::shared_ptr<const AudioClip> m_voiceClips[2];
    int m_current = 0;
    bool m_stopped = true;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    Seconds m_start {0};
};

} // namespace

OpenAlAudio::OpenAlAudio(std::shared_ptr<AlContext> context)
    : m_context(std::move(context))
{
}
OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<OpenAlAudio> OpenAlAudio::open()
{
    auto context = std::make_shared<AlContext>();
    {
        const QuietStandardError quiet;
        context->device = alcOpenDevice(nullptr);
        if (context->device)
            context->context = alcCreateContext(context->device, nullptr);
    }
    if (!context->context) {
        qCWarning(lcPlatform) << "No sound output device: the game plays without sound";
        return nullptr;
    }
    context->bind();
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(context)));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openLoopback(int sampleRate)
{
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return nullptr;
    auto context = std::make_shared<AlContext>();
    context->loopback = true;
    context->device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!context->device || !alcIsRenderFormatSupportedSOFT(context->device, sampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT))
        return nullptr;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, sampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    context->context = alcCreateContext(context->device, attributes);
    if (!context->context)
        return nullptr;
    context->bind();
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(context)));
}

std::shared_ptr<const AudioClip> OpenAlAudio::createClip(std::string name, const Pcm& pcm)
{
    return std::make_shared<AlClip>(m_context, std::move(name), pcm);
}

std::unique_ptr<AudioSource> OpenAlAudio::createSource()
{
    return std::make_unique<AlSource>(m_context);
}

std::vector<float> OpenAlAudio::render(int frames)
{
    std::vector<float> mixed(std::size_t(std::max(frames, 0)), 0.0f);
    if (m_context->loopback && frames > 0) {
        m_context->bind();
        alcRenderSamplesSOFT(m_context->device, mixed.data(), frames);
    }
    return mixed;
}

std::unique_ptr<AudioDevice> openAudioOrSilence()
{
    if (auto device = OpenAlAudio::open())
        return device;
    return std::make_unique<SilentAudio>();
}

} // namespace vellomar
