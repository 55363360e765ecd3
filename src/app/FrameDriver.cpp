#include "app/FrameDriver.h"

#include <algorithm>
#include <cmath>

namespace vellomar {

namespace {
/// After a suspended machine wakes, the game goes on from where it was rather than racing
/// through the missed time.
constexpr qint64 kLongestCatchUpNs = 1'000'000'000;
/// What a display that tells no rate (or a nonsensical one) is taken to show.
constexpr double kUsualDisplayRate = 60;
} // namespace

FrameDriver::FrameDriver(Engine& engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
    m_pump.setTimerType(Qt::PreciseTimer);
    m_pump.setInterval(intervalFor(kUsualDisplayRate));
    connect(&m_pump, &QTimer::timeout, this, &FrameDriver::tick);
}

void FrameDriver::start()
{
    m_clock.start();
    m_last = 0;
    m_pump.start();
}

void FrameDriver::stop()
{
    m_pump.stop();
}

std::chrono::milliseconds FrameDriver::intervalFor(double framesPerSecond)
{
    if (!std::isfinite(framesPerSecond) || framesPerSecond < 1)
        framesPerSecond = kUsualDisplayRate;
    return std::chrono::milliseconds(std::max(1LL, static_cast<long long>(std::ceil(1000.0 / framesPerSecond))));
}

void FrameDriver::setDisplayRate(double framesPerSecond)
{
    m_pump.setInterval(intervalFor(framesPerSecond));
}

void FrameDriver::tick()
{
    // A frame that waits on the outside world through a nested event loop (the desktop keyring
    // does) lets this timer fire inside it; the time it measured goes to the next frame.
    if (m_ticking)
        return;
    m_ticking = true;
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 elapsed = std::min(now - m_last, kLongestCatchUpNs);
    m_last = now;
    m_engine.advance(Seconds(double(elapsed) / 1e9));
    m_ticking = false;
}

} // namespace vellomar
