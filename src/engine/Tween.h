#pragma once

// Tweens: a value eased from 0 to 1 over a time, after a delay, with a completion call. They run
// in frame time, once a frame, and end with the object that owns them.

#include "engine/Time.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

namespace vellomar {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, InBack, InOutSine };

/// Eases `t` in [0, 1].
float ease(Ease curve, float t);

struct TweenSpec {
    QObject* owner = nullptr; ///< the tween ends, without its completion, when this goes
    Seconds duration {0};
    Seconds delay {0};
    Ease curve = Ease::Linear;
    std::function<void(float eased)> update; ///< called each frame, and with 1 at the end
    std::function<void()> complete;
};

class Tweener {
public:
    using Id = std::uint64_t;

    Id start(TweenSpec spec);
    void cancel(Id id);
    /// Ends every tween of `owner` without completing it.
    void cancelFor(const QObject* owner);
    [[nodiscard]] bool isTweening(const QObject* owner) const;
    [[nodiscard]] bool empty() const { return m_tweens.empty(); }

    void step(Seconds dt);

private:
    struct Running {
        Id id;
        QPointer<QObject> owner;
        bool hasOwner;
        TweenSpec spec;
        Seconds elapsed {0};
    };
    std::vector<Running> m_tweens;
    Id m_next = 1;
};

} // namespace vellomar
