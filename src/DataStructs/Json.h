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

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vellomar {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// The writer of toJson: byte arrays go straight into its buffer.
class BufferWriter : public Writer {
public:
    using Writer::Writer;
    rapidjson::StringBuffer& buffer() { return *os_; }
};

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
void writeBytes(BufferWriter& out, const Bytes& bytes);
void readBytes(const rapidjson::Value& in, Bytes& out, std::string_view field);
void checkDepth(std::string_view text);
rapidjson::Document parse(std::string_view text);
[[noreturn]] void fail(std::string_view field, std::string_view problem);

template <class Out, class T> void write(Out& out, const T& value)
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

// Reading in one SAX pass, straight into the record: a stack of slots, each waiting for one
// value of a known type. It accepts and refuses exactly what the reader of documents above does.
namespace sax {

struct Event {
    enum class Kind { Null, Bool, Int, Uint, Double, String, Key, StartObject, EndObject, StartArray, EndArray };
    Kind kind = Kind::Null;
    bool flag = false;
    std::int64_t signedValue = 0; ///< Int
    std::uint64_t unsignedValue = 0; ///< Uint
    double number = 0; ///< Double
    std::string_view text; ///< String and Key
};

/// What a slot did with an event: kept waiting, finished its value, or pushed a slot that takes
/// the same event.
enum class Action { Stay, Done, Forward };

struct Slot;
using Stack = std::vector<Slot>;

struct Slot {
    Action (*handle)(Slot&, Stack&, const Event&) = nullptr;
    void* target = nullptr;
    const char* field = "";
    std::uint64_t seen = 0; ///< an object's members read so far; a skipped value's depth
    std::uint32_t next = 0; ///< where an object looks for its next key first
    bool open = false; ///< the object or array has begun
};

template <class T> Action handle(Slot& slot, Stack& stack, const Event& event);
Action skip(Slot& slot, Stack& stack, const Event& event);
Action bytes(Slot& slot, Stack& stack, const Event& event);

template <class T> Slot slotFor(T& target, const char* field)
{
    if constexpr (std::is_same_v<T, DateTime>)
        return Slot {.handle = &skip}; // date-times have no JSON form
    else if constexpr (std::is_same_v<T, Bytes>)
        return Slot {.handle = &bytes, .target = &target, .field = field};
    else
        return Slot {.handle = &handle<T>, .target = &target, .field = field};
}

struct Member {
    std::string_view name;
    Slot (*slot)(void* record);
};

template <class T, class D> Slot memberSlot(void* record)
{
    return slotFor(static_cast<T*>(record)->*D::pointer, D::name);
}

template <class T, template <class...> class L, class... D> constexpr std::array<Member, sizeof...(D)> members(L<D...>)
{
    return {Member {D::name, &memberSlot<T, D>}...};
}

template <class T> T integral(const Event& event, const char* field)
{
    if (event.kind == Event::Kind::Int) {
        if (event.signedValue < std::numeric_limits<T>::min()
            || std::cmp_greater(event.signedValue, std::numeric_limits<T>::max()))
            fail(field, "number out of range");
        return static_cast<T>(event.signedValue);
    }
    if (event.kind != Event::Kind::Uint)
        fail(field, "expected a whole number");
    if (std::cmp_greater(event.unsignedValue, std::numeric_limits<T>::max()))
        fail(field, "number out of range");
    return static_cast<T>(event.unsignedValue);
}

template <class T> Action handle(Slot& slot, Stack& stack, const Event& event)
{
    using Kind = Event::Kind;
    if (event.kind == Kind::Null && !slot.open)
        return Action::Done; // a null keeps the default
    T& out = *static_cast<T*>(slot.target);
    if constexpr (std::is_same_v<T, bool>) {
        if (event.kind != Kind::Bool)
            fail(slot.field, "expected true or false");
        out = event.flag;
    } else if constexpr (std::is_enum_v<T>) {
        if (event.kind == Kind::String) {
            out = T {};
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
                if (event.text == e.name)
                    out = e.value;
            });
        } else {
            out = static_cast<T>(integral<std::int32_t>(event, slot.field));
        }
    } else if constexpr (std::is_integral_v<T>) {
        out = integral<T>(event, slot.field);
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        if (event.kind == Kind::Double)
            v = event.number;
        else if (event.kind == Kind::Int)
            v = static_cast<double>(event.signedValue);
        else if (event.kind == Kind::Uint)
            v = static_cast<double>(event.unsignedValue);
        else
            fail(slot.field, "expected a number");
        if (std::isfinite(v) && std::abs(v) > std::numeric_limits<T>::max())
            fail(slot.field, "number out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (event.kind != Kind::String)
            fail(slot.field, "expected a string");
        out.assign(event.text);
    } else if constexpr (IsVector<T>::value) {
        if (!slot.open) {
            if (event.kind != Kind::StartArray)
                fail(slot.field, "expected an array");
            out.clear();
            slot.open = true;
            return Action::Stay;
        }
        if (event.kind == Kind::EndArray)
            return Action::Done;
        stack.push_back(slotFor(out.emplace_back(), slot.field));
        return Action::Forward;
    } else if constexpr (isDescribedStruct<T>) {
        if (!slot.open) {
            if (event.kind != Kind::StartObject)
                fail(slot.field, "expected an object");
            slot.open = true;
            return Action::Stay;
        }
        if (event.kind == Kind::EndObject)
            return Action::Done;
        static constexpr auto table = members<T>(boost::describe::describe_members<T, boost::describe::mod_public> {});
        static_assert(table.size() <= 64, "a record reads at most 64 members");
        // Keys usually come in the order of the fields: look from the one after the last first.
        for (std::size_t n = 0; n < table.size(); ++n) {
            const std::size_t i = (slot.next + n) % table.size();
            if (table[i].name != event.text)
                continue;
            const std::uint64_t bit = std::uint64_t {1} << i;
            if (slot.seen & bit)
                break; // a repeated key: the first one counts
            slot.seen |= bit;
            slot.next = static_cast<std::uint32_t>(i + 1);
            stack.push_back(table[i].slot(slot.target));
            return Action::Stay;
        }
        stack.push_back(Slot {.handle = &skip}); // a key that names no field
        return Action::Stay;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
    return Action::Done;
}

/// Reads `text` into the value that `root` waits for; throws JsonError when it does not fit.
void parseInto(std::string_view text, Slot root);

} // namespace sax

} // namespace json

/// The JSON text of a record, as the game server reads it.
template <class T> std::string toJson(const T& record)
{
    rapidjson::StringBuffer buffer;
    json::BufferWriter out(buffer);
    json::write(out, record);
    return {buffer.GetString(), buffer.GetSize()};
}

/// A record read from JSON text; throws JsonError when the text does not fit it.
template <class T> T fromJson(std::string_view text)
{
    T record {};
    json::sax::parseInto(text, json::sax::slotFor(record, ""));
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
