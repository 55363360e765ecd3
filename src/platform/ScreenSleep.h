#pragma once

namespace vellomar {

/// The device's screen sleep. A match under way keeps the screen awake, since a player may watch
/// the others' turns for minutes without touching it; everywhere else the system's own timeout
/// holds.
class ScreenSleep {
public:
    virtual ~ScreenSleep() = default;
    /// true: the screen never sleeps; false: it sleeps after the system's timeout. Asking for what
    /// already holds does nothing.
    virtual void setNeverSleep(bool never) = 0;
    /// What was last asked for.
    [[nodiscard]] virtual bool neverSleeps() const = 0;
};

/// For a device whose screen sleep cannot be reached (and for tests): keeps what was asked for
/// and changes nothing.
class UnmanagedScreenSleep final : public ScreenSleep {
public:
    void setNeverSleep(bool never) override { m_never = never; }
    [[nodiscard]] bool neverSleeps() const override { return m_never; }

private:
    bool m_never = false;
};

} // namespace vellomar
