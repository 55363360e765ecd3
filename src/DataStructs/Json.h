#pragma once

// The JSON form of records: keys are the field names in declaration order, enumerations are
// numbers, byte arrays are arrays of numbers, floats are written in their shortest form.
// Reading accepts an enumeration's name for its number; a missing key or a null keeps the
// default, and keys that name no field are ignored. Anything else that does not fit the record
// (malformed text, a wrong type, a number out of range, too deep a nesting) is a JsonError;
// a record is never returned half filled.

#include "DataStructs/Types.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace vellomar {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// Nesting deeper than this is refused before any record is filled.
inline constexpr int kMaxDepth = 64;

template <class T> inline constexpr bool isDescribedStruct = boost::describe::has_describe_members<T>::value;
template <class T> inline constexpr bool isDescribedEnum = boost::describe::has_describe_enumerators<T>::value;
template <class T> struct IsVector : std::false_type {
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {
};

void writeFloat(Writer& out, double value, bool single);
void writeBytes(Writer& out, const Bytes& bytes);
void readBytes(const rapidjson::Value& in, Bytes& out, std::string_view field);
void checkDepth(std::string_view text);
rapidjson::Document parse(std::string_view text);
[[noreturn]] void fail(std::string_view field, std::string_view problem);

template <class T> void write(Writer& out, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        out.Int(static_cast<int>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            out.Int64(value);
        else
            out.Uint64(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writeFloat(out, value, std::is_same_v<T, float>);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    } else if constexpr (std::is_same_v<T, Bytes>) {
        writeBytes(out, value);
    } else if constexpr (IsVector<T>::value) {
        out.StartArray();
        for (const auto& item : value)
            write(out, item);
        out.EndArray();
    } else if constexpr (isDescribedStruct<T>) {
        out.StartObject();
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(value.*member.pointer)>;
            if constexpr (!std::is_same_v<Field, DateTime>) { // date-times have no JSON form
                out.Key(member.name);
                write(out, value.*member.pointer);
            }
        });
        out.EndObject();
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

template <class T> void read(const rapidjson::Value& in, T& out, std::string_view field)
{
    if (in.IsNull())
        return; // a null keeps the default
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.IsBool())
            fail(field, "expected true or false");
        out = in.GetBool();
    } else if constexpr (std::is_enum_v<T>) {
        if (in.IsString()) {
            // A name that the enumeration does not know gives the default.
            out = T {};
            std::string_view name(in.GetString(), in.GetStringLength());
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
                if (name == e.name)
                    out = e.value;
            });
        } else {
            std::int32_t number = 0;
            read(in, number, field);
            out = static_cast<T>(number);
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (!in.IsInt64() && !in.IsUint64())
            fail(field, "expected a whole number");
        if (in.IsInt64()) {
            const std::int64_t v = in.GetInt64();
            if (v < std::numeric_limits<T>::min() || std::cmp_greater(v, std::numeric_limits<T>::max()))
                fail(field, "number out of range");
            out = static_cast<T>(v);
        } else {
            const std::uint64_t v = in.GetUint64();
            if (std::cmp_greater(v, std::numeric_limits<T>::max()))
                fail(field, "number out of range");
            out = static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.IsNumber())
            fail(field, "expected a number");
        const double v = in.GetDouble();
        if (std::isfinite(v) && std::abs(v) > std::numeric_limits<T>::max())
            fail(field, "number out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.IsString())
            fail(field, "expected a string");
        out.assign(in.GetString(), in.GetStringLength());
    } else if constexpr (std::is_same_v<T, Bytes>) {
        readBytes(in, out, field);
    } else if constexpr (IsVector<T>::value) {
        if (!in.IsArray())
            fail(field, "expected an array");
        out.clear();
        out.reserve(in.Size());
        for (const auto& item : in.GetArray())
            read(item, out.emplace_back(), field);
    } else if constexpr (isDescribedStruct<T>) {
        if (!in.IsObject())
            fail(field, "expected an object");
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(out.*member.pointer)>;
            if constexpr (!std::is_same_v<Field, DateTime>) {
                const auto found = in.FindMember(member.name);
                if (found != in.MemberEnd())
                    read(found->value, out.*member.pointer, member.name);
            }
        });
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

} // namespace json

/// The JSON text of a record, as the game server reads it.
template <class T> std::string toJson(const T& record)
{
    rapidjson::StringBuffer buffer;
    json::Writer out(buffer);
    json::write(out, record);
    return {buffer.GetString(), buffer.GetSize()};
}

/// A record read from JSON text; throws JsonError when the text does not fit it.
template <class T> T fromJson(std::string_view text)
{
    const rapidjson::Document document = json::parse(text);
    T record {};
    json::read(document, record, "");
    return record;
}

/// As fromJson, with no record for text that does not fit.
template <class T> std::optional<T> tryFromJson(std::string_view text)
{
    try {
        return fromJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace vellomar
