/*
 * Supplies the parts an Operation is assembled from: request values, adapters that bring callbacks
 * of several shapes to the one completion call the frame makes, and rewrites applied to an
 * answer's text. The request forms only fill in values; sending is left to the frame. The rewrites
 * scan raw text for JSON strings instead of parsing it, so everything outside a replaced value
 * passes through byte for byte. No state is kept between calls.
 */
#include "com/Requests.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>

namespace vellomar {

namespace form {

HttpRequest post(std::string url, std::string body)
{
    // hasBody is set even when body is empty, which keeps an empty upload distinct from
    // postNoBody's request.
    return {.method = "POST",
        .url = std::move(url),
        .headers = {{"Content-Type", "application/json"}},
        .body = std::move(body),
        .hasBody = true};
}

HttpRequest postNoBody(std::string url)
{
    return {.method = "POST", .url = std::move(url), .headers = {{"Content-Type", "application/json"}}};
}

HttpRequest deleteNoBody(std::string url)
{
    HttpRequest request = postNoBody(std::move(url));
    request.method = "DELETE";
    return request;
}

HttpRequest get(std::string url)
{
    return {.method = "GET", .url = std::move(url), .headers = {{"Accept", "application/json"}}};
}

HttpRequest generalGet(std::string url)
{
    return {.method = "GET", .url = std::move(url), .headers = {{"Content-Type", "application/json"}}};
}

HttpRequest withAccept(HttpRequest request)
{
    // Appends without looking for an existing header, so a request from get() would end up with
    // two Accept entries.
    request.headers.emplace_back("Accept", "application/json");
    return request;
}

} // namespace form

std::function<HttpRequest()> always(HttpRequest request)
{
    // Each call returns a copy of the captured request, so an attempt may consume its own and a
    // repeat still starts from the full one.
    return [request = std::move(request)] { return request; };
}

std::function<void(const Answer&)> standard(Callback callback)
{
    // Calling an empty std::function throws, so the test turns a missing callback into a no-op.
    return [callback = std::move(callback)](const Answer& answer) {
        if (callback)
            callback(answer.text, answer.error);
    };
}

std::function<void(const Answer&)> withStatus(StatusCallback callback)
{
    return [callback = std::move(callback)](const Answer& answer) {
        if (callback)
            callback(answer.text, answer.error, answer.status);
    };
}

StatusCallback withoutStatus(Callback callback)
{
    // The returned wrapper is never empty, so the test in withStatus cannot detect a missing inner
    // callback; it has to be caught here.
    return [callback = std::move(callback)](const std::string& answer, bool error, std::int64_t) {
        return callback ? callback(answer, error) : true;
    };
}

std::function<void(const Answer&)> statusOnly(StatusOnlyCallback callback)
{
    return [callback = std::move(callback)](const Answer& answer) {
        if (callback)
            callback(answer.status, answer.error);
    };
}

std::string wrap(std::string_view key, std::string_view text)
{
    std::string wrapped;
    // The 5 counts the added punctuation: two characters before the key, two after it and the
    // closing brace. Neither part is escaped, so key must be plain and text must already be a JSON
    // value.
    wrapped.reserve(text.size() + key.size() + 5);
    wrapped.append("{\"").append(key).append("\":").append(text).append("}");
    return wrapped;
}

namespace {

/// The index just past the string that starts with the quote at `from`, or npos when unclosed.
std::size_t endOfString(std::string_view text, std::size_t from)
{
    // A backslash skips the character after it, so in "a\"b" the inner quote is passed over and
    // the result is 6, just past the last quote.
    for (std::size_t i = from + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

std::size_t skipSpace(std::string_view text, std::size_t i)
{
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    return i;
}

const std::map<std::string_view, int> kCardSelections {
    {"NONE", 0}, {"RANDOM", 1}, {"NUMBERED", 2}, {"FACE", 3}, {"SUITS", 4}};
const std::map<std::string_view, int> kSuits {{"HEART", 1}, {"CLUB", 2}, {"DIAMOND", 3}, {"SPADE", 4}};
const std::map<std::string_view, int> kPhoneTypes {{"NONE", 0}, {"IPHONE", 1}, {"ANDROID", 2}};

} // namespace

std::string rewriteMember(std::string_view text, std::string_view member, const std::map<std::string_view, int>& names)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // i marks the first byte not yet copied. For {"suit": "CLUB"} the key spans 1 to 7 and the
        // value 9 to 15; the output receives the text up to 7, then the colon and space, then 2,
        // and copying resumes at 15.
        const std::size_t quote = text.find('"', i);
        if (quote == std::string_view::npos)
            break;
        const std::size_t end = endOfString(text, quote);
        if (end == std::string_view::npos)
            break;
        // Copying before the tests lets every continue below leave the text unchanged and resume
        // right after this string.
        out.append(text.substr(i, end - i));
        i = end;
        if (text.substr(quote + 1, end - quote - 2) != member)
            continue;
        // A string followed by a colon is a key; its value is rewritten when it is a known name.
        const std::size_t colon = skipSpace(text, end);
        if (colon >= text.size() || text[colon] != ':')
            continue;
        const std::size_t value = skipSpace(text, colon + 1);
        if (value >= text.size() || text[value] != '"')
            continue;
        const std::size_t valueEnd = endOfString(text, value);
        if (valueEnd == std::string_view::npos)
            continue;
        // The comparison uses the raw characters between the quotes, with no escapes decoded. An
        // unknown name stays quoted and is passed over as an ordinary string in the next round.
        const auto found = names.find(text.substr(value + 1, valueEnd - value - 2));
        if (found == names.end())
            continue;
        out.append(text.substr(end, value - end)).append(std::to_string(found->second));
        i = valueEnd;
    }
    // Also carries over the rest after an unclosed string, so damaged text comes out unaltered
    // from that point.
    out.append(text.substr(i));
    return out;
}

std::string rewriteCardSelection(std::string text)
{
    return rewriteMember(text, "card_range", kCardSelections);
}
std::string rewriteSuit(std::string text)
{
    return wrap("grid", rewriteMember(text, "suit", kSuits));
}
std::string rewritePhoneType(std::string text)
{
    return rewriteMember(text, "device_type", kPhoneTypes);
}

std::string jsonString(std::string_view text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The explicit length keeps a null character inside the text from ending it early.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

std::string generalNumber(float value)
{
    std::array<char, 32> text {};
    // std::to_chars ignores the locale. With 7 digits 0.5 gives 0.5, while 12345678 gives
    // 1.234568e+07; both fit easily in 32 characters.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 7);
    return {text.data(), written.ptr};
}

} // namespace vellomar
