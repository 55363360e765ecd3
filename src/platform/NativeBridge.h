#pragma once

// The device's own runtime, reached by names: a class's static field gives an object, an
// object's method is called by name, and the answers come back later as messages addressed to an
// object name and a method name. The phone's gallery picker is reached this way; on a desktop,
// platform/desktop stands behind the same names.

#include "engine/Pending.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vellomar {

class NativeObject;
using NativeArgument = std::variant<std::int32_t, std::string, std::shared_ptr<NativeObject>>;

/// An object of the device's runtime.
class NativeObject {
public:
    virtual ~NativeObject() = default;
    /// Calls an instance method by name; what it answers comes as messages.
    virtual void call(const std::string& method, const std::vector<NativeArgument>& arguments) = 0;
};

/// A message from the device's runtime to one of the game's objects.
struct NativeMessage {
    std::string object;
    std::string method;
    std::string text;
};

class NativeRuntime {
public:
    virtual ~NativeRuntime() = default;
    /// The object held by a class's static field; null when the class or the object is missing.
    virtual std::shared_ptr<NativeObject> staticObject(const std::string& className, const std::string& field) = 0;
    /// The next message to `object`, delivered on the frame loop. Messages that came while
    /// nobody waited are kept, in order.
    virtual Pending<NativeMessage> nextMessage(const std::string& object) = 0;
};

/// Messages by object name, each handed to its object's waiting task or kept until one waits.
/// A runtime's messages arrive here, on the main thread.
class NativeMailbox {
public:
    explicit NativeMailbox(Scheduler& scheduler)
        : m_scheduler(scheduler)
    {
    }

    void post(NativeMessage message)
    {
        Box& box = m_boxes[message.object];
        if (box.waiter && !box.waiter->abandoned()) {
            const Resolver<NativeMessage> waiter = *box.waiter;
            box.waiter.reset();
            waiter.resolve(std::move(message));
            return;
        }
        box.waiter.reset();
        box.kept.push_back(std::move(message));
    }

    Pending<NativeMessage> next(const std::string& object)
    {
        auto [pending, resolver] = makePending<NativeMessage>(m_scheduler);
        Box& box = m_boxes[object];
        if (!box.kept.empty()) {
            resolver.resolve(std::move(box.kept.front()));
            box.kept.pop_front();
        } else {
            box.waiter = resolver;
        }
        return std::move(pending);
    }

    [[nodiscard]] std::size_t kept(const std::string& object) const
    {
        const auto box = m_boxes.find(object);
        return box == m_boxes.end() ? 0 : box->second.kept.size();
    }

private:
    struct Box {
        std::deque<NativeMessage> kept;
        std::optional<Resolver<NativeMessage>> waiter;
    };
    Scheduler& m_scheduler;
    std::map<std::string, Box> m_boxes;
};

} // namespace vellomar
