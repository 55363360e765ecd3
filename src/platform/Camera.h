#pragma once

// The device's camera as a picture source.

#include "engine/Pending.h"

#include <QObject>

#include <string>

namespace vellomar {

/// What an ask for a photo ends with.
struct CameraShot {
    enum class Outcome { Saved, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    std::string path; // Saved: the photo's file
    int orientation = 0; // Saved: UP 0, DOWN 1, LEFT 2, RIGHT 3, the mirrored ones 4 to 7
    std::string message; // Failed: why
};

class CameraSource {
public:
    /// The sub-folder of the game's cache where the camera saves its shots. A shot is cut into
    /// a slot picture at once, so the start-up clean-up empties it.
    static constexpr const char* kCacheFolder = "camera";

    virtual ~CameraSource() = default;
    /// Whether the device has a camera at all; the picture screen offers the source only then.
    [[nodiscard]] virtual bool available() = 0;
    /// Where the camera shows what it sees while a photo is asked for: a video sink, or null.
    virtual void setViewfinder(QObject* videoSink) = 0;
    /// Starts the camera (loaded the first time) and waits for the photo, taken by `shutter`. A
    /// new ask ends one still open as cancelled.
    [[nodiscard]] virtual Pending<CameraShot> takePhoto() = 0;
    virtual void shutter() = 0;
    /// Ends the open ask as cancelled and stops the camera.
    virtual void cancel() = 0;
};

} // namespace vellomar
