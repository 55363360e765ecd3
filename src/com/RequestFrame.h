#pragma once

// The one way every game-server operation runs. An operation is a few lines that say how it
// differs from the frame (an `Operation`); the frame sends it, counts the connection-warning
// budget in frame time, repeats it after a network error or a 404, rewrites the answer and makes
// exactly one completion call, or none when the task goes first.
//
//     return m_frame.run({.warning = "GetGame",
//                         .request = always(get(m_gameURL + id(game.id) + "/")),
//                         .rewrite = rewriteCardSelection,
//                         .check = parses<Game>(),
//                         .done = standard(std::move(runWhenDone)),
//                         .trailingFrame = true},
//                        connectionWarning);

#include "engine/Engine.h"
#include "engine/Task.h"
#include "engine/Widgets.h"
#include "platform/Http.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vellomar {

/// The wait before a failed attempt is repeated; screens also use it as a plain pause.
inline constexpr Seconds kFailDelay {2.5};
/// How long an attempt waits before the connection warning shows.
inline constexpr Seconds kConnectingTime {10};

/// How a run ended, as its completion call sees it.
struct Answer {
    std::string text; ///< the answer text, rewritten
    bool error = false; ///< an HTTP error, or a good status whose answer does not read
    std::int64_t status = 0;
};

/// Whether an error that reached a callback is the server's verdict on what was asked: a refusal,
/// status 400 to 499. A server's or a gateway's fault (5xx), a good status whose answer does not
/// read, and no answer at all (status 0) say nothing of the game or the seat: a caller that polls
/// asks again rather than acting on them.
[[nodiscard]] constexpr bool isRefusal(bool error, std::int64_t status)
{
    return error && status >= 400 && status < 500;
}

/// The failure that ends a run after an error; it carries the answer text.
class ComFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How one operation departs from the frame. Members left empty follow the frame.
struct Operation {
    enum class Budget {
        Counted, ///< the warning budget runs; the dialog shows when it runs out and closes at the end
        None, ///< the request is awaited directly: no budget, no log, the dialog untouched
    };

    /// Written to the log with " ConnectionWarning" when an attempt's budget runs out; empty: no log.
    std::string warning;
    Budget budget = Budget::Counted;
    /// Runs at the start of every attempt, before its request is built.
    std::function<Task()> prepare;
    /// Builds an attempt's request; called afresh for each one.
    std::function<HttpRequest()> request;
    /// An attempt without a complete answer after this long counts as a network error.
    std::optional<Seconds> timeout;
    /// A 404 on this many attempts counts as an HTTP error; 0 repeats without limit.
    int notFoundTries = 0;
    /// Called with every attempt's reply, before its outcome is taken.
    std::function<void(const HttpReply&)> onAttempt;
    /// Changes a good answer before the check and the completion call.
    std::function<std::string(std::string)> rewrite;
    /// Whether a good answer reads as what the operation expects; the problem when it does not.
    std::function<std::optional<std::string>(std::string_view)> check;
    /// The completion call; none for an operation that takes no callback.
    std::function<void(const Answer&)> done;
    /// An HTTP error with this status calls `handler` in place of `done`, and no failure follows.
    std::optional<std::int64_t> handlerStatus;
    std::function<void()> handler;
    /// After an error: end with a failure (the frame) or end normally ("no failure").
    bool failOnError = true;
    /// The failure's text in place of the answer text.
    std::function<std::string(const Answer&)> failureText;
    /// The run ends one frame after its completion call.
    bool trailingFrame = false;
};

/// Runs operations on one engine's clock over one HTTP client.
class RequestFrame {
public:
    RequestFrame(Engine& engine, HttpClient& http)
        : m_engine(engine)
        , m_http(http)
    {
    }

    /// A run of `operation`. The dialog may be null: then nothing is shown or closed.
    Task run(Operation operation, Dialog* connectionWarning);

    /// A run that makes no request: `call` (when given) in this step, then the end, after one
    /// more frame when `trailingFrame` is set.
    Task noRequest(std::function<void()> call, bool trailingFrame);

    [[nodiscard]] Engine& engine() const { return m_engine; }
    [[nodiscard]] WakeAt nextFrame() const { return {m_engine.scheduler(), m_engine.time()}; }
    [[nodiscard]] WakeAt wait(Seconds duration) const { return {m_engine.scheduler(), m_engine.time() + duration}; }

private:
    Task attempts(Operation operation, QPointer<Dialog> connectionWarning);

    Engine& m_engine;
    HttpClient& m_http;
};

} // namespace vellomar
