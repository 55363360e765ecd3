#include "DataStructs/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <array>

namespace vellomar::json {

namespace {

constexpr auto kParseFlags = rapidjson::kParseIterativeFlag;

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
