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

/// A position fixed in the settings, for a machine without a position service: it is running
/// from the first start and always reports that position.
class FixedLocation final : public LocationService {
public:
    explicit FixedLocation(Fix fix)
        : m_fix(fix)
    {
    }
    [[nodiscard]] bool isEnabledByUser() const override { return true; }
    void start(float, float) override { m_running = true; }
    [[nodiscard]] Status status() const override { return m_running ? Status::Running : Status::Stopped; }
    [[nodiscard]] Fix lastFix() const override { return m_running ? m_fix : Fix {}; }
    void stop() override { m_running = false; }

private:
    Fix m_fix;
    bool m_running = false;
};

} // namespace vellomar
