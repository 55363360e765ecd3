#pragma once

// The binary form of records in the local files: one [MS-NRBF] object graph whose root object
// is the record and whose member names are the record's field names. Nested records and lists
// are objects of their own, referred to by id and written after their holder; lists take the
// usual generic list class with `_items`, `_size` and `_version`; enumerations are inline value
// objects with one `value__` member; date-times are the 64-bit value with the kind in the top
// two bits; strings are string objects and byte arrays primitive arrays.
//
// Reading builds only the expected record: the root and every nested object must be of the
// class that the field holds (compared by simple name), members that the record does not know
// are ignored and fields that the stream lacks keep their defaults. A stream that does not fit
// (a wrong class or member type, a cycle, a dangling reference, more copied data than the
// stream could share out) is an NrbfError; a record is never returned half filled.

#include "DataStructs/NrbfGraph.h"
#include "DataStructs/Types.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <bit>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vellomar {
namespace nrbf {

template <class T> struct IsVector : std::false_type {
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {
};
template <class T> inline constexpr bool isRecord = boost::describe::has_describe_members<T>::value;

/// The simple name of a type, without its namespaces: the class name written into the stream.
template <class T> constexpr std::string_view typeName()
{
    std::string_view s = __PRETTY_FUNCTION__;
    const std::size_t start = s.find("T = ") + 4;
    s = s.substr(start, s.find_first_of(";]", start) - start);
    const std::size_t colon = s.rfind("::");
    return colon == std::string_view::npos ? s : s.substr(colon + 2);
}

/// The part of a stream's class name that names the class: after the last '.' or '+'.
std::string_view simpleName(std::string_view className);

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";

class Writer {
public:
    Writer();

    template <class T> void root(const T& record)
    {
        static_assert(isRecord<T>, "the root of a stream is a record");
        std::int32_t id = m_nextId++;
        header(id);
        library();
        object(id, record);
        while (!m_pending.empty()) {
            auto next = std::move(m_pending.front());
            m_pending.pop_front();
            next();
        }
        byte(std::uint8_t(RecordType::MessageEnd));
    }

    Bytes take() { return std::move(m_out); }

private:
    template <class T> static constexpr BinaryType memberType()
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, DateTime>)
            return BinaryType::Primitive;
        else if constexpr (std::is_same_v<T, std::string>)
            return BinaryType::String;
        else if constexpr (std::is_same_v<T, Bytes>)
            return BinaryType::PrimitiveArray;
        else if constexpr (IsVector<T>::value)
            return BinaryType::SystemClass;
        else
            return BinaryType::Class;
    }
    template <class T> static constexpr Prim prim()
    {
        if constexpr (std::is_same_v<T, bool>)
            return Prim::Boolean;
        else if constexpr (std::is_same_v<T, std::uint8_t>)
            return Prim::Byte;
        else if constexpr (std::is_same_v<T, std::int8_t>)
            return Prim::SByte;
        else if constexpr (std::is_same_v<T, std::int16_t>)
            return Prim::Int16;
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            return Prim::UInt16;
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return Prim::Int32;
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            return Prim::UInt32;
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return Prim::Int64;
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            return Prim::UInt64;
        else if constexpr (std::is_same_v<T, float>)
            return Prim::Single;
        else if constexpr (std::is_same_v<T, double>)
            return Prim::Double;
        else if constexpr (std::is_same_v<T, DateTime>)
            return Prim::DateTime;
        else
            static_assert(sizeof(T) == 0, "no primitive form for this type");
    }

    /// The class name written for a type: records and enumerations in the game's namespace,
    /// lists as the generic list of their element type.
    template <class T> std::string className() const
    {
        if constexpr (IsVector<T>::value)
            return std::string(kListClass) + "[[" + qualifiedElement<typename T::value_type>() + "]]";
        else
            return "Vellomar." + std::string(typeName<T>());
    }
    template <class E> std::string qualifiedElement() const
    {
        if constexpr (std::is_arithmetic_v<E> || std::is_same_v<E, std::string>)
            return std::string(systemName<E>()) + ", " + kCoreLibrary;
        else
            return className<E>() + ", " + kLibrary;
    }
    template <class E> static constexpr std::string_view systemName()
    {
        if constexpr (std::is_same_v<E, std::string>)
            return "System.String";
        else if constexpr (std::is_same_v<E, bool>)
            return "System.Boolean";
        else if constexpr (std::is_same_v<E, std::int32_t>)
            return "System.Int32";
        else if constexpr (std::is_same_v<E, std::int64_t>)
            return "System.Int64";
        else if constexpr (std::is_same_v<E, float>)
            return "System.Single";
        else if constexpr (std::is_same_v<E, double>)
            return "System.Double";
        else
            static_assert(sizeof(E) == 0, "no list form for this element type");
    }

    /// A record (or enumeration) object with the given id; the class is declared on first use.
    template <class T> void object(std::int32_t id, const T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            const std::string name = className<T>();
            if (!declared(id, name)) {
                classHeader(RecordType::ClassWithMembersAndTypes, id, name, {"value__"});
                byte(std::uint8_t(BinaryType::Primitive));
                byte(std::uint8_t(Prim::Int32));
                i32(kLibraryId);
            }
            i32(static_cast<std::int32_t>(value));
        } else {
            using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
            const std::string name = className<T>();
            if (!declared(id, name)) {
                std::vector<std::string_view> names;
                boost::mp11::mp_for_each<Members>([&](auto m) { names.push_back(m.name); });
                classHeader(RecordType::ClassWithMembersAndTypes, id, name, names);
                boost::mp11::mp_for_each<Members>(
                    [&](auto m) { byte(std::uint8_t(memberType<std::remove_cvref_t<decltype(value.*m.pointer)>>())); });
                boost::mp11::mp_for_each<Members>(
                    [&](auto m) { typeInfo<std::remove_cvref_t<decltype(value.*m.pointer)>>(); });
                i32(kLibraryId);
            }
            boost::mp11::mp_for_each<Members>([&](auto m) { member(value.*m.pointer); });
        }
    }

    template <class T> void typeInfo()
    {
        constexpr BinaryType type = memberType<T>();
        if constexpr (type == BinaryType::Primitive) {
            byte(std::uint8_t(prim<T>()));
        } else if constexpr (type == BinaryType::PrimitiveArray) {
            byte(std::uint8_t(Prim::Byte));
        } else if constexpr (type == BinaryType::SystemClass) {
            text(className<T>());
        } else if constexpr (type == BinaryType::Class) {
            text(className<T>());
            i32(kLibraryId);
        }
    }

    template <class T> void member(const T& value)
    {
        if constexpr (std::is_same_v<T, DateTime>) {
            const auto bits = (std::uint64_t(value.ticks) & kTickMask) | (std::uint64_t(value.kind) << 62);
            little(bits, 8);
        } else if constexpr (std::is_same_v<T, bool>) {
            byte(value ? 1 : 0);
        } else if constexpr (std::is_floating_point_v<T>) {
            if constexpr (std::is_same_v<T, float>)
                little(std::bit_cast<std::uint32_t>(value), 4);
            else
                little(std::bit_cast<std::uint64_t>(value), 8);
        } else if constexpr (std::is_integral_v<T>) {
            little(std::uint64_t(value), sizeof(T));
        } else if constexpr (std::is_same_v<T, std::string>) {
            string(value);
        } else if constexpr (std::is_enum_v<T>) {
            // Enumerations are value objects: written in place, with an id of their own.
            object(-(m_nextId++), value);
        } else {
            reference([this, &value](std::int32_t id) { deferred(id, value); });
        }
    }

    template <class T> void deferred(std::int32_t id, const T& value)
    {
        if constexpr (std::is_same_v<T, Bytes>) {
            byte(std::uint8_t(RecordType::ArraySinglePrimitive));
            i32(id);
            i32(static_cast<std::int32_t>(value.size()));
            byte(std::uint8_t(Prim::Byte));
            m_out.insert(m_out.end(), value.begin(), value.end());
        } else if constexpr (IsVector<T>::value) {
            list(id, value);
        } else {
            object(id, value);
        }
    }

    template <class E> void list(std::int32_t id, const std::vector<E>& items)
    {
        const std::string name = className<std::vector<E>>();
        if (!declared(id, name)) {
            classHeader(RecordType::SystemClassWithMembersAndTypes, id, name, {"_items", "_size", "_version"});
            if constexpr (std::is_same_v<E, std::string>) {
                byte(std::uint8_t(BinaryType::StringArray));
            } else if constexpr (std::is_arithmetic_v<E>) {
                byte(std::uint8_t(BinaryType::PrimitiveArray));
            } else {
                static_assert(isRecord<E>, "lists hold records, strings or numbers");
                byte(std::uint8_t(BinaryType::Class));
            }
            byte(std::uint8_t(BinaryType::Primitive));
            byte(std::uint8_t(BinaryType::Primitive));
            if constexpr (std::is_arithmetic_v<E> && !std::is_same_v<E, std::string>) {
                byte(std::uint8_t(prim<E>()));
            } else if constexpr (isRecord<E>) {
                text(className<E>() + "[]");
                i32(kLibraryId);
            }
            byte(std::uint8_t(Prim::Int32));
            byte(std::uint8_t(Prim::Int32));
        }
        reference([this, &items](std::int32_t arrayId) { array(arrayId, items); });
        i32(static_cast<std::int32_t>(items.size()));
        i32(static_cast<std::int32_t>(items.size()));
    }

    template <class E> void array(std::int32_t id, const std::vector<E>& items)
    {
        const auto length = static_cast<std::int32_t>(items.size());
        if constexpr (std::is_same_v<E, std::string>) {
            byte(std::uint8_t(RecordType::ArraySingleString));
            i32(id);
            i32(length);
            for (const std::string& s : items)
                string(s);
        } else if constexpr (std::is_arithmetic_v<E>) {
            byte(std::uint8_t(RecordType::ArraySinglePrimitive));
            i32(id);
            i32(length);
            byte(std::uint8_t(prim<E>()));
            for (const E& v : items)
                member(v);
        } else {
            byte(std::uint8_t(RecordType::BinaryArray));
            i32(id);
            byte(0); // single
            i32(1); // rank
            i32(length);
            byte(std::uint8_t(BinaryType::Class));
            text(className<E>());
            i32(kLibraryId);
            for (const E& item : items)
                reference([this, &item](std::int32_t itemId) { object(itemId, item); });
        }
    }

    /// Writes a reference to an object with a new id and queues the object itself.
    void reference(std::function<void(std::int32_t)> write);
    /// Writes a ClassWithId record when the class was declared before; else records the
    /// declaration and leaves the full class record to the caller.
    bool declared(std::int32_t id, const std::string& name);
    void classHeader(
        RecordType kind, std::int32_t id, const std::string& name, const std::vector<std::string_view>& members);
    void header(std::int32_t rootId);
    void library();
    void string(const std::string& value);
    void text(std::string_view value);
    void byte(std::uint8_t value) { m_out.push_back(value); }
    void i32(std::int32_t value) { little(std::uint32_t(value), 4); }
    void little(std::uint64_t value, std::size_t size);

    static constexpr std::int32_t kLibraryId = 2;
    static constexpr std::uint64_t kTickMask = (std::uint64_t(1) << 62) - 1;
    static constexpr const char* kLibrary = "Vellomar.Records, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* kCoreLibrary
        = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    Bytes m_out;
    std::int32_t m_nextId = 1;
    std::map<std::string, std::int32_t> m_classes; ///< class name to the id of its declaring object
    std::deque<std::function<void()>> m_pending;
};

/// Builds typed values from a parsed graph, refusing cycles and shared objects copied beyond
/// what the stream's size can account for.
class Builder {
public:
    explicit Builder(const Graph& graph);

    template <class T> T root()
    {
        T record {};
        Value v;
        v.kind = Value::Kind::Reference;
        v.target = m_graph.rootId;
        read(v, record);
        return record;
    }

private:
    [[noreturn]] static void fail(const std::string& what);

    /// The node a value stands for; null for a null value.
    const Node* node(const Value& v);
    const ClassMeta& meta(const Node& n) const { return m_graph.metas[std::size_t(n.meta)]; }
    void spend(std::size_t amount);
    std::int64_t integer(const Value& v) const;

    /// Marks a node as being built, so that a path back to it is seen as a cycle.
    class Visit {
    public:
        Visit(Builder& b, const Node& n);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        Builder& m_builder;
        std::size_t m_index;
    };

    template <class T> void read(const Value& v, T& out)
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (v.kind != Value::Kind::Primitive || v.prim != Prim::Boolean)
                fail("expected a truth value");
            out = v.bits != 0;
        } else if constexpr (std::is_enum_v<T>) {
            if (v.kind == Value::Kind::Primitive) {
                out = static_cast<T>(checked<std::int32_t>(integer(v)));
                return;
            }
            const Node* n = node(v);
            if (!n || n->kind != Node::Kind::Class || simpleName(meta(*n).name) != typeName<T>()
                || meta(*n).members.size() != 1 || meta(*n).members[0] != "value__")
                fail("expected the enumeration " + std::string(typeName<T>()));
            out = static_cast<T>(checked<std::int32_t>(integer(n->values[0])));
        } else if constexpr (std::is_integral_v<T>) {
            out = checked<T>(integer(v));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (v.kind != Value::Kind::Primitive || (v.prim != Prim::Single && v.prim != Prim::Double))
                fail("expected a number");
            out = static_cast<T>(v.real);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            if (v.kind != Value::Kind::Primitive || v.prim != Prim::DateTime)
                fail("expected a date-time");
            out.ticks = static_cast<std::int64_t>(v.bits & kTicks);
            const auto kind = v.bits >> 62;
            out.kind = kind == 0 ? DateTimeKind::Unspecified : kind == 1 ? DateTimeKind::Utc : DateTimeKind::Local;
        } else if constexpr (std::is_same_v<T, std::string>) {
            const Node* n = node(v);
            if (!n)
                return out.clear(); // an absent string
            if (n->kind != Node::Kind::String)
                fail("expected a string");
            spend(n->text.size());
            out = n->text;
        } else if constexpr (std::is_same_v<T, Bytes>) {
            const Node* n = node(v);
            if (!n)
                return out.clear();
            if (n->kind != Node::Kind::PrimitiveArray || n->prim != Prim::Byte)
                fail("expected bytes");
            spend(n->raw.size());
            out = n->raw;
        } else if constexpr (IsVector<T>::value) {
            readList(v, out);
        } else {
            static_assert(isRecord<T>, "no binary form for this type");
            const Node* n = node(v);
            if (!n) {
                out = T {}; // an absent nested record reads as one of defaults
                return;
            }
            if (n->kind != Node::Kind::Class || simpleName(meta(*n).name) != typeName<T>())
                fail("expected the class " + std::string(typeName<T>()));
            const Visit visit(*this, *n);
            const ClassMeta& info = meta(*n);
            using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
            boost::mp11::mp_for_each<Members>([&](auto m) {
                for (std::size_t i = 0; i < info.members.size(); ++i) {
                    if (info.members[i] == m.name) {
                        read(n->values[i], out.*m.pointer);
                        return;
                    }
                }
            });
        }
    }

    template <class E> void readList(const Value& v, std::vector<E>& out)
    {
        out.clear();
        const Node* n = node(v);
        if (!n)
            return; // an absent list
        std::optional<Visit> listVisit;
        std::size_t size = 0;
        const Node* items = n;
        if (n->kind == Node::Kind::Class) {
            const ClassMeta& info = meta(*n);
            if (!info.name.starts_with(kListClass))
                fail("expected a list");
            listVisit.emplace(*this, *n);
            const Value* itemsValue = nullptr;
            const Value* sizeValue = nullptr;
            for (std::size_t i = 0; i < info.members.size(); ++i) {
                if (info.members[i] == "_items")
                    itemsValue = &n->values[i];
                else if (info.members[i] == "_size")
                    sizeValue = &n->values[i];
            }
            if (!itemsValue || !sizeValue)
                fail("a list without items or size");
            items = node(*itemsValue);
            const std::int64_t declared = integer(*sizeValue);
            if (declared < 0)
                fail("a list of negative size");
            size = std::size_t(declared);
            if (!items) {
                if (size != 0)
                    fail("a list without items");
                return;
            }
        } else {
            size = n->length; // a bare array holds the list
        }
        if (items->kind == Node::Kind::Class || items->kind == Node::Kind::String || size > items->length)
            fail("a list larger than its items");
        const Visit visit(*this, *items);
        spend(size);
        out.reserve(size);
        if constexpr (std::is_arithmetic_v<E>) {
            if (items->kind != Node::Kind::PrimitiveArray || primSize(items->prim) == 0)
                fail("expected numbers");
            const std::size_t width = primSize(items->prim);
            for (std::size_t i = 0; i < size; ++i) {
                Value element;
                element.kind = Value::Kind::Primitive;
                element.prim = items->prim;
                std::uint64_t bits = 0;
                std::memcpy(&bits, items->raw.data() + i * width, width); // little-endian host
                element.bits = bits;
                if (items->prim == Prim::Single)
                    element.real = std::bit_cast<float>(std::uint32_t(bits));
                else if (items->prim == Prim::Double)
                    element.real = std::bit_cast<double>(bits);
                else if (width < 8 && isSigned(items->prim) && (bits >> (width * 8 - 1)))
                    element.bits = bits | (~std::uint64_t(0) << (width * 8));
                read(element, out.emplace_back());
            }
        } else {
            if (items->kind != Node::Kind::ObjectArray)
                fail("expected a list of objects");
            for (const Value& element : items->values) {
                for (std::uint32_t r = 0; r < element.repeat && out.size() < size; ++r) {
                    if constexpr (isRecord<E>) {
                        if (element.kind == Value::Kind::Null)
                            fail("a missing record in a list");
                    }
                    read(element, out.emplace_back());
                }
                if (out.size() == size)
                    break;
            }
        }
    }

    template <class T> static T checked(std::int64_t v)
    {
        if (v < std::int64_t(std::numeric_limits<T>::min())
            || (v > 0 && std::uint64_t(v) > std::uint64_t(std::numeric_limits<T>::max())))
            fail("number out of range");
        return static_cast<T>(v);
    }
    static bool isSigned(Prim p)
    {
        return p == Prim::SByte || p == Prim::Int16 || p == Prim::Int32 || p == Prim::Int64;
    }

    static constexpr std::uint64_t kTicks = (std::uint64_t(1) << 62) - 1;

    const Graph& m_graph;
    std::vector<bool> m_active;
    std::size_t m_budget;
};

} // namespace nrbf

/// The binary form of a record.
template <class T> Bytes toNrbf(const T& record)
{
    nrbf::Writer writer;
    writer.root(record);
    return writer.take();
}

/// A record read from its binary form; throws NrbfError when the bytes do not hold one.
template <class T> T fromNrbf(std::span<const std::uint8_t> bytes)
{
    const nrbf::Graph graph = nrbf::parse(bytes);
    return nrbf::Builder(graph).root<T>();
}

/// As fromNrbf, with no record for bytes that do not hold one.
template <class T> std::optional<T> tryFromNrbf(std::span<const std::uint8_t> bytes)
{
    try {
        return fromNrbf<T>(bytes);
    } catch (const NrbfError&) {
        return std::nullopt;
    }
}

} // namespace vellomar
