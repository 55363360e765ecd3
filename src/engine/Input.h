#pragma once

#include <QPointF>

#include <utility>
#include <vector>

namespace vellomar {

/// Touches and keys of this frame. The window queues what happened since the last frame; the
/// engine hands it to the first step of the next one, so that a press shorter than a frame
/// still counts.
class Input {
public:
    enum class Key { Back, Confirm };

    struct Touch {
        QPointF position; ///< in window coordinates
    };

    void queueTouch(QPointF position) { m_queuedTouches.push_back({position}); }
    void queueKey(Key key) { m_queuedKeys.push_back(key); }

    [[nodiscard]] const std::vector<Touch>& touches() const { return m_touches; }
    [[nodiscard]] bool keyDown(Key key) const
    {
        for (const Key down : m_keys)
            if (down == key)
                return true;
        return false;
    }
    [[nodiscard]] bool backKeyDown() const { return keyDown(Key::Back); }

    /// Called by the engine at the start of each step: what was queued since the last one is
    /// this step's input.
    void beginFrame()
    {
        m_touches = std::exchange(m_queuedTouches, {});
        m_keys = std::exchange(m_queuedKeys, {});
    }
    void endStep()
    {
        m_touches.clear();
        m_keys.clear();
    }

private:
    std::vector<Touch> m_queuedTouches;
    std::vector<Key> m_queuedKeys;
    std::vector<Touch> m_touches;
    std::vector<Key> m_keys;
};

} // namespace vellomar
