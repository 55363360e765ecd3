/*
 * Runs one server operation from request to callback. run() hands it to attempts(), which sends
 * the request, waits frame by frame and repeats for as long as shouldRepeat says so. A successful
 * reply then passes the rewrite and the check, in that order, and the done step sees the outcome
 * before a ComFailure is thrown.
 */
#include "com/RequestFrame.h"

#include "com/Log.h"

Q_LOGGING_CATEGORY(lcCom, "vellomar.com", QtInfoMsg)

namespace vellomar {

namespace {

// notFound already counts the reply at hand. With notFoundTries 3, the first and second 404 give 1
// < 3 and 2 < 3 and repeat, and the third gives 3 < 3 and ends the loop; 0 sets no limit.
bool shouldRepeat(const HttpReply& reply, int notFound, int notFoundTries)
{
    if (reply.failure == HttpReply::Failure::Network)
        return true;
    return reply.answered() && reply.status == 404 && (notFoundTries == 0 || notFound < notFoundTries);
}

} // namespace

Task RequestFrame::run(Operation operation, Dialog* connectionWarning)
{
    // The QPointer turns null if the dialog is destroyed during the waits, which the tests in
    // attempts() rely on.
    return attempts(std::move(operation), QPointer<Dialog>(connectionWarning));
}

Task RequestFrame::noRequest(std::function<void()> call, bool trailingFrame)
{
    if (call)
        call();
    if (trailingFrame)
        co_await nextFrame();
}

Task RequestFrame::attempts(Operation op, QPointer<Dialog> dialog)
{
    const bool counted = op.budget == Operation::Budget::Counted;
    HttpReply reply;
    // A repetition is the next turn of this loop: an outage of hours holds one request at a time.
    for (int notFound = 0;;) {
        if (op.prepare)
            co_await op.prepare();
        Pending<HttpReply> pending = m_http.send(op.request());
        // Both clocks start anew for each attempt, so a repetition can show the dialog again.
        Seconds budget = kConnectingTime;
        Seconds waited {0};
        bool shown = false;
        bool timedOut = false;
        while (!pending.ready()) {
            const Seconds step = m_engine.deltaTime();
            budget -= step;
            waited += step;
            if (counted && budget < Seconds {0} && !shown) {
                shown = true;
                if (!op.warning.empty())
                    qCInfo(lcCom).noquote() << QString::fromStdString(op.warning) << "ConnectionWarning";
                if (dialog && !dialog->isVisible())
                    dialog->show();
            }
            if (op.timeout && waited >= *op.timeout - kTimeEpsilon) {
                timedOut = true;
                break;
            }
            co_await nextFrame();
        }
        if (timedOut) {
            Pending<HttpReply> abandoned = std::move(pending); // aborts the request
            // Marked as a network failure so that shouldRepeat asks for another attempt.
            reply = HttpReply {.failure = HttpReply::Failure::Network, .errorText = "no answer in time"};
        } else {
            reply = co_await pending;
        }
        if (counted && dialog)
            dialog->close();
        if (op.onAttempt)
            op.onAttempt(reply);
        if (reply.answered() && reply.status == 404)
            ++notFound;
        if (!shouldRepeat(reply, notFound, op.notFoundTries))
            break;
        qCDebug(lcCom).noquote() << QString::fromStdString(op.warning) << "repeats after"
                                 << QString::fromStdString(
                                        reply.failure == HttpReply::Failure::None ? "404" : reply.errorText);
        co_await wait(kFailDelay);
    }

    Answer answer {.text = std::move(reply.body), .error = true, .status = reply.status};
    std::string problem;
    if (!reply.answered()) {
        // Refused or too large: no repetition can mend it.
        answer.text = reply.errorText;
        problem = reply.errorText;
    } else if (reply.httpError()) {
        // This status ends the operation early: the handler stands in for the done step, and no
        // exception is thrown.
        if (op.handlerStatus && reply.status == *op.handlerStatus) {
            if (op.handler)
                op.handler();
            if (op.trailingFrame)
                co_await nextFrame();
            co_return;
        }
        problem = answer.text;
    } else {
        if (op.rewrite)
            answer.text = op.rewrite(std::move(answer.text));
        const std::optional<std::string> unreadable = op.check ? op.check(answer.text) : std::nullopt;
        answer.error = unreadable.has_value();
        if (unreadable) {
            qCWarning(lcCom).noquote() << QString::fromStdString(op.warning)
                                       << "answer does not read:" << QString::fromStdString(*unreadable);
            problem = "unreadable answer: " + *unreadable;
        }
    }

    // Must come before the throw below: addPictures, for one, relies on its callback having
    // recorded the error by the time it catches the ComFailure.
    if (op.done)
        op.done(answer);
    if (op.trailingFrame)
        co_await nextFrame();
    if (answer.error && op.failOnError) {
        // False for an unreadable answer, so the parser's message is thrown then and failureText
        // is not asked.
        const bool serverText = reply.httpError() || !reply.answered();
        throw ComFailure(op.failureText && serverText ? op.failureText(answer) : problem);
    }
}

} // namespace vellomar
