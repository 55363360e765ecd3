#pragma once

// The pieces an operation is written with: request forms, completion-call forms, answer checks
// and answer rewrites.

#include "DataStructs/Json.h"
#include "com/RequestFrame.h"

#include <QImage>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vellomar {

// Completion callbacks. Each returns a bool, which the client ignores.
using Callback = std::function<bool(const std::string& answer, bool error)>;
using StatusCallback = std::function<bool(const std::string& answer, bool error, std::int64_t status)>;
using StatusOnlyCallback = std::function<bool(std::int64_t status, bool error)>;
using ChatCallback = std::function<bool(const std::string& answer, int recipientOrTeam, bool team, bool error)>;
using FormCallback = std::function<bool(const std::string& answer, bool error, QPointer<QObject> form)>;
using PictureCallback = std::function<bool(const QImage& texture, int id, const std::string& errorText, bool error)>;
using PictureSetCallback
    = std::function<bool(const std::map<int, QImage>& pictures, const std::map<int, std::string>& captions)>;
using DoneCallback = std::function<bool()>;

/// The decimal text of a number, as addresses and hand-built bodies write it.
inline std::string id(std::int64_t value)
{
    return std::to_string(value);
}

namespace form {
/// POST with the body uploaded raw and "Content-Type: application/json".
HttpRequest post(std::string url, std::string body);
/// POST without a body; the "Content-Type" header is still set.
HttpRequest postNoBody(std::string url);
/// DELETE without a body.
HttpRequest deleteNoBody(std::string url);
/// GET with "Accept: application/json".
HttpRequest get(std::string url);
/// GET built like the POST form: "Content-Type: application/json", no "Accept".
HttpRequest generalGet(std::string url);
/// Adds "Accept: application/json" to a POST.
HttpRequest withAccept(HttpRequest request);
} // namespace form

/// The same request for every attempt.
std::function<HttpRequest()> always(HttpRequest request);

// Completion calls in the forms of the callbacks above.
std::function<void(const Answer&)> standard(Callback callback);
std::function<void(const Answer&)> withStatus(StatusCallback callback);
std::function<void(const Answer&)> statusOnly(StatusOnlyCallback callback);
/// A callback that has no use for the status, in the form that takes it.
StatusCallback withoutStatus(Callback callback);

using Check = std::function<std::optional<std::string>(std::string_view)>;

/// The answer reads as a T.
template <class T> Check parses()
{
    return [](std::string_view text) -> std::optional<std::string> {
        try {
            (void)fromJson<T>(text);
            return std::nullopt;
        } catch (const JsonError& e) {
            return std::string(e.what());
        }
    };
}
/// A bare array that reads as a T once wrapped under `key`.
std::string wrap(std::string_view key, std::string_view text);
template <class T> Check parsesWrapped(std::string key)
{
    return [key = std::move(key)](std::string_view text) { return parses<T>()(wrap(key, text)); };
}

// Answer rewrites: a member's value given as an enumeration's quoted name becomes its number.
// The same name anywhere else (a game or user name) is left as it stands.
std::string rewriteCardSelection(std::string text);
/// Rewrites the suits (all but "NONE") of a bare array of cards and wraps it as {"grid": ...}.
std::string rewriteSuit(std::string text);
std::string rewritePhoneType(std::string text);
/// The general form: `member`'s quoted value found in `names` becomes `names`' number.
std::string rewriteMember(std::string_view text, std::string_view member, const std::map<std::string_view, int>& names);

/// Writes a text as a JSON string, quotes included.
std::string jsonString(std::string_view text);
/// A float in general format with at most 7 significant digits and a point, in any locale.
std::string generalNumber(float value);

} // namespace vellomar
