#include "DataStructs/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <array>
#include <cstring>

namespace vellomar::json {

namespace {

// Iterative, so that no nesting reaches the stack's end; text that is not UTF-8 is malformed.
constexpr auto kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

/// Counts nesting during a SAX pass; returning false stops the parse.
struct DepthCheck : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DepthCheck> {
    int depth = 0;
    bool tooDeep = false;
    bool Default() { return true; }
    bool open()
    {
        tooDeep = ++depth > kMaxDepth;
        return !tooDeep;
    }
    bool StartObject() { return open(); }
    bool StartArray() { return open(); }
    bool EndObject(rapidjson::SizeType) { return --depth, true; }
    bool EndArray(rapidjson::SizeType) { return --depth, true; }
};

/// "0," to "255," as text, so that a picture of 80 kB is written without a number conversion
/// per byte.
struct ByteTexts {
    std::array<std::array<char, 4>, 256> text {};
    std::array<std::uint8_t, 256> length {};
    constexpr ByteTexts()
    {
        for (int i = 0; i < 256; ++i) {
            int n = 0;
            if (i >= 100)
                text[i][n++] = static_cast<char>('0' + i / 100);
            if (i >= 10)
                text[i][n++] = static_cast<char>('0' + i / 10 % 10);
            text[i][n++] = static_cast<char>('0' + i % 10);
            text[i][n++] = ',';
            length[i] = static_cast<std::uint8_t>(n);
        }
    }
};
constexpr ByteTexts kByteTexts;

} // namespace

void fail(std::string_view field, std::string_view problem)
{
    std::string message(problem);
    if (!field.empty())
        message.append(" in \"").append(field).append("\"");
    throw JsonError(message);
}

void writeFloat(Writer& out, double value, bool single)
{
    if (!std::isfinite(value)) {
        out.Int(0); // JSON has no form for these
        return;
    }
    std::array<char, 32> text {};
    // std::to_chars gives the shortest text that reads back as the same value, in the C locale.
    const auto written = single ? std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(value))
                                : std::to_chars(text.data(), text.data() + text.size(), value);
    out.RawValue(text.data(), static_cast<size_t>(written.ptr - text.data()), rapidjson::kNumberType);
}

void writeBytes(Writer& out, const Bytes& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 4 + 2);
    text.push_back('[');
    for (const std::uint8_t byte : bytes)
        text.append(kByteTexts.text[byte].data(), kByteTexts.length[byte]);
    if (!bytes.empty())
        text.pop_back(); // the last comma
    text.push_back(']');
    out.RawValue(text.data(), text.size(), rapidjson::kArrayType);
}

void readBytes(const rapidjson::Value& in, Bytes& out, std::string_view field)
{
    if (!in.IsArray())
        fail(field, "expected an array of bytes");
    out.clear();
    out.reserve(in.Size());
    for (const auto& item : in.GetArray()) {
        if (!item.IsUint() || item.GetUint() > 255)
            fail(field, "expected numbers from 0 to 255");
        out.push_back(static_cast<std::uint8_t>(item.GetUint()));
    }
}

void checkDepth(std::string_view text)
{
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(text.data(), text.size());
    DepthCheck check;
    reader.Parse<kParseFlags>(stream, check);
    if (check.tooDeep)
        throw JsonError("nesting too deep");
}

rapidjson::Document parse(std::string_view text)
{
    checkDepth(text);
    rapidjson::Document document;
    document.Parse<kParseFlags>(text.data(), text.size());
    if (document.HasParseError())
        throw JsonError(std::string("malformed JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) + " at "
            + std::to_string(document.GetErrorOffset()));
    return document;
}

} // namespace vellomar::json

namespace vellomar::json {

void writeBytes(BufferWriter& out, const Bytes& bytes)
{
    // An empty raw value lets the writer place its comma; the numbers then go straight into its
    // buffer, four characters at a time.
    out.RawValue("", 0, rapidjson::kArrayType);
    rapidjson::StringBuffer& buffer = out.buffer();
    const std::size_t room = bytes.size() * 4 + 2;
    char* const start = buffer.Push(room);
    char* at = start;
    *at++ = '[';
    for (const std::uint8_t byte : bytes) {
        std::memcpy(at, kByteTexts.text[byte].data(), 4);
        at += kByteTexts.length[byte];
    }
    if (!bytes.empty())
        --at; // the last comma
    *at++ = ']';
    buffer.Pop(room - static_cast<std::size_t>(at - start));
}

} // namespace vellomar::json

namespace vellomar::json::sax {

Action skip(Slot& slot, Stack&, const Event& event)
{
    switch (event.kind) {
    case Event::Kind::StartObject:
    case Event::Kind::StartArray:
        ++slot.seen;
        return Action::Stay;
    case Event::Kind::EndObject:
    case Event::Kind::EndArray:
        return --slot.seen == 0 ? Action::Done : Action::Stay;
    case Event::Kind::Key:
        return Action::Stay;
    default:
        return slot.seen == 0 ? Action::Done : Action::Stay;
    }
}

Action bytes(Slot& slot, Stack&, const Event& event)
{
    Bytes& out = *static_cast<Bytes*>(slot.target);
    if (!slot.open) {
        if (event.kind == Event::Kind::Null)
            return Action::Done;
        if (event.kind != Event::Kind::StartArray)
            fail(slot.field, "expected an array of bytes");
        out.clear();
        slot.open = true;
        return Action::Stay;
    }
    if (event.kind == Event::Kind::Uint && event.unsignedValue <= 255) {
        out.push_back(static_cast<std::uint8_t>(event.unsignedValue));
        return Action::Stay;
    }
    if (event.kind == Event::Kind::EndArray)
        return Action::Done;
    fail(slot.field, "expected numbers from 0 to 255");
}

namespace {

/// Turns the parser's calls into events for the slot on top; a failure leaves by JsonError.
class Handler {
public:
    using Ch = char;

    explicit Handler(Slot root)
    {
        m_stack.reserve(kMaxDepth + 2); // a slot never moves while it handles an event
        m_stack.push_back(root);
    }

    bool Null() { return deliver({.kind = Event::Kind::Null}); }
    bool Bool(bool b) { return deliver({.kind = Event::Kind::Bool, .flag = b}); }
    bool Int(int i) { return deliver({.kind = Event::Kind::Int, .signedValue = i}); }
    bool Int64(std::int64_t i) { return deliver({.kind = Event::Kind::Int, .signedValue = i}); }
    bool Uint(unsigned u) { return deliver({.kind = Event::Kind::Uint, .unsignedValue = u}); }
    bool Uint64(std::uint64_t u) { return deliver({.kind = Event::Kind::Uint, .unsignedValue = u}); }
    bool Double(double d) { return deliver({.kind = Event::Kind::Double, .number = d}); }
    bool RawNumber(const Ch*, rapidjson::SizeType, bool) { return false; } // not asked for
    bool String(const Ch* text, rapidjson::SizeType length, bool)
    {
        return deliver({.kind = Event::Kind::String, .text = {text, length}});
    }
    bool Key(const Ch* text, rapidjson::SizeType length, bool)
    {
        return deliver({.kind = Event::Kind::Key, .text = {text, length}});
    }
    bool StartObject() { return open(Event::Kind::StartObject); }
    bool EndObject(rapidjson::SizeType) { return close(Event::Kind::EndObject); }
    bool StartArray() { return open(Event::Kind::StartArray); }
    bool EndArray(rapidjson::SizeType) { return close(Event::Kind::EndArray); }

private:
    bool open(Event::Kind kind)
    {
        if (++m_depth > kMaxDepth)
            throw JsonError("nesting too deep");
        return deliver({.kind = kind});
    }
    bool close(Event::Kind kind)
    {
        --m_depth;
        return deliver({.kind = kind});
    }
    bool deliver(const Event& event)
    {
        for (;;) {
            Slot& top = m_stack.back();
            switch (top.handle(top, m_stack, event)) {
            case Action::Stay:
                return true;
            case Action::Done:
                m_stack.pop_back();
                return true;
            case Action::Forward:
                break; // the slot just pushed takes the same event
            }
        }
    }

    Stack m_stack;
    int m_depth = 0;
};

} // namespace

void parseInto(std::string_view text, Slot root)
{
    // Nesting is bounded by the handler, so the recursive parser cannot run out of stack; text
    // that is not UTF-8 is malformed.
    Handler handler(root);
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(text.data(), text.size());
    const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseValidateEncodingFlag>(stream, handler);
    if (result.IsError())
        throw JsonError(std::string("malformed JSON: ") + rapidjson::GetParseError_En(result.Code()) + " at "
            + std::to_string(result.Offset()));
}

} // namespace vellomar::json::sax
