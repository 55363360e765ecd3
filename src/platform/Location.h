#pragma once

namespace vellomar {

/// The device's position service, which the user may allow or not.
class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };
    struct Fix {
        float latitude = 0;
        float longitude = 0;
    };

    virtual ~LocationService() = default;
    [[nodiscard]] virtual bool isEnabledByUser() const = 0;
    virtual void start(float desiredAccuracy, float updateDistance) = 0;
    [[nodiscard]] virtual Status status() const = 0;
    [[nodiscard]] virtual Fix lastFix() const = 0;
    virtual void stop() = 0;
};

/// A device without a position service, or a user who does not allow it.
class NoLocation final : public LocationService {
public:
    [[nodiscard]] bool isEnabledByUser() const override { return false; }
    void start(float, float) override { }
    [[nodiscard]] Status status() const override { return Status::Stopped; }
    [[nodiscard]] Fix lastFix() const override { return {}; }
    void stop() override { }
};

} // namespace vellomar
