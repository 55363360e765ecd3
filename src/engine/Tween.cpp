/*
 * Keeps a list of running tweens and moves them forward by a frame's time. A started tween waits
 * in the list until its delay is used up, then passes eased progress to its update call, and
 * leaves the list before its completion runs. Ids rather than iterators tie a step to its tweens,
 * since callbacks may change the list.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellomar {

float ease(Ease curve, float t)
{
    t = std::clamp(t, 0.0F, 1.0F);
    constexpr float back = 1.70158F;
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5F ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0F) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0F);
    case Ease::InOutCubic:
        return t < 0.5F ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0F) / 2;
    // The back curves leave [0, 1] on the way: at t = 0.5 this one gives about 1.088 and InBack
    // about -0.088.
    case Ease::OutBack:
        return 1 + (back + 1) * std::pow(t - 1, 3.0F) + back * std::pow(t - 1, 2.0F);
    case Ease::InBack:
        return (back + 1) * t * t * t - back * t * t;
    case Ease::InOutSine:
        return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    }
    return t;
}

Tweener::Id Tweener::start(TweenSpec spec)
{
    const Id id = m_next++;
    QObject* owner = spec.owner;
    m_tweens.push_back(Running {id, owner, owner != nullptr, std::move(spec)});
    return id;
}

void Tweener::cancel(Id id)
{
    std::erase_if(m_tweens, [id](const Running& r) { return r.id == id; });
}

void Tweener::cancelFor(const QObject* owner)
{
    std::erase_if(m_tweens, [owner](const Running& r) { return r.owner == owner; });
}

bool Tweener::isTweening(const QObject* owner) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [owner](const Running& r) { return r.owner == owner; });
}

void Tweener::step(Seconds dt)
{
    // Completion calls may start or cancel tweens; work on the ones that stood at the start.
    std::vector<Id> ids;
    ids.reserve(m_tweens.size());
    for (const Running& r : m_tweens)
        ids.push_back(r.id);

    for (const Id id : ids) {
        auto it = std::find_if(m_tweens.begin(), m_tweens.end(), [id](const Running& r) { return r.id == id; });
        if (it == m_tweens.end())
            continue;
        // A null owner alone can't tell a destroyed owner from a tween started without one, hence
        // the flag.
        if (it->hasOwner && !it->owner) {
            m_tweens.erase(it);
            continue;
        }
        it->elapsed += dt;
        // With a delay of 0.1 s and a duration of 0.2 s, an elapsed 0.2 s gives active 0.1 s and t
        // = 0.5.
        const Seconds active = it->elapsed - it->spec.delay;
        if (active < Seconds {0})
            continue;
        const bool finished = active + kTimeEpsilon >= it->spec.duration;
        const float t
            = finished || it->spec.duration <= Seconds {0} ? 1.0F : static_cast<float>(active / it->spec.duration);
        auto update = it->spec.update; // the call may invalidate the iterator
        if (update)
            update(ease(it->spec.curve, t));
        if (finished) {
            // Looked up again because the update call may have cancelled this tween or moved the
            // list's storage.
            auto done = std::find_if(m_tweens.begin(), m_tweens.end(), [id](const Running& r) { return r.id == id; });
            if (done == m_tweens.end())
                continue;
            auto complete = std::move(done->spec.complete);
            // Erased before completing, so the completion call no longer finds this tween and may
            // start a new one.
            m_tweens.erase(done);
            if (complete)
                complete();
        }
    }
}

} // namespace vellomar
