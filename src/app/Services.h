#pragma once

#include "engine/Scheduler.h"
#include "platform/Audio.h"
#include "platform/Http.h"
#include "platform/Location.h"
#include "platform/NativeBridge.h"
#include "platform/Orientation.h"
#include "platform/ScreenSleep.h"
#include "platform/SecretStore.h"
#include "presentation/audio/SoundBank.h"

#include <functional>
#include <memory>

namespace vellomar {

/// What one run of the game uses of the machine it runs on. `main` hands in the desktop's;
/// a test hands in fakes, so that several runs can share one process.
struct Services {
    OrientationSensor& orientation;
    AudioDevice& audio;
    SecretStore& secrets;
    LocationService& location;
    /// Makes the HTTP client, which answers on the run's own scheduler.
    std::function<std::unique_ptr<HttpClient>(Scheduler&)> makeHttp;
    /// Makes the device runtime that the gallery picker is reached through; the desktop's when
    /// not given.
    std::function<std::unique_ptr<NativeRuntime>(Scheduler&)> makeNativeRuntime = {};
    /// Ends the run; absent: the run goes on.
    std::function<void()> quit = {};
    /// The sounds' samples, shared with other runs of the process; absent: the run makes its own.
    std::shared_ptr<SoundRenders> soundRenders = {};
    /// The screen's sleep, which a match keeps away; absent: the screen is left as it is.
    ScreenSleep* screenSleep = nullptr;
};

} // namespace vellomar
