/*
 * Reads a binary record stream from front to back in one pass and turns it into a `Graph` of
 * untyped nodes. `parse` makes a `Parser` for one call; its `run` checks the header, then hands
 * top-level records to `record`, which dispatches on the type byte and is entered again through
 * `classValues` and `objectArray` for nested ones. The methods share one read position, so fields
 * must be read in exactly the stream's order, unused ones included. Finished objects go through
 * `addNode`, which keeps ids unique, and class layouts stay in `m_metas` for later objects of the
 * same class. Refused input ends in an `NrbfError`, never in a partial graph.
 */
#include "DataStructs/NrbfGraph.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace vellomar::nrbf {
namespace {

// The declared type of one class member. `prim` is filled just for `Primitive` and
// `PrimitiveArray`, the types that are followed by a primitive type number in the stream.
struct MemberType {
    BinaryType type = BinaryType::Primitive;
    Prim prim = Prim::None;
};

struct Meta {
    std::int32_t index = -1; ///< into Graph::metas
    std::vector<MemberType> types; ///< empty for classes written without member types
    // Kept apart from `types` because that vector is also empty for a typed class without members.
    bool typed = false;
};

// Good for one `run`, which moves the graph out at the end. The input is viewed, not copied, so it
// must stay alive until `run` returns.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    {
        m_graph.streamSize = bytes.size();
    }

    Graph run()
    {
        if (static_cast<RecordType>(byte()) != RecordType::SerializedStreamHeader)
            fail("no stream header");
        m_graph.rootId = i32();
        i32(); // header id
        const std::int32_t major = i32();
        const std::int32_t minor = i32();
        if (major != 1 || minor != 0)
            fail("unknown format version");
        // `MessageEnd` is the one normal way out: a stream that stops earlier fails in `byte`, and
        // bytes after the end record are not looked at.
        for (;;) {
            const auto type = static_cast<RecordType>(byte());
            if (type == RecordType::MessageEnd)
                break;
            if (type == RecordType::BinaryLibrary) {
                library();
                continue;
            }
            // `record` has already stored any object in the graph, so the value serves only for
            // the check below: a node or a single null may stand at the top level.
            const Value value = record(type, 0);
            if (value.kind == Value::Kind::Primitive || value.kind == Value::Kind::Reference || value.repeat != 1)
                fail("a member value outside of an object");
        }
        // Checked last, because the root object may come anywhere in the stream.
        if (!m_graph.nodeById.contains(m_graph.rootId))
            fail("the root object is missing");
        return std::move(m_graph);
    }

private:
    [[noreturn]] static void fail(const char* what)
    {
        throw NrbfError(std::string("unreadable record stream: ") + what);
    }

    [[nodiscard]] std::size_t left() const { return m_bytes.size() - m_pos; }
    // Compares with what is left instead of adding to `m_pos`, so a huge count cannot wrap the
    // sum. Every read calls this before it moves `m_pos`, which therefore never passes the end and
    // keeps the subtraction in `left` from underflowing.
    void need(std::size_t count) const
    {
        if (count > left())
            fail("truncated");
    }
    std::uint8_t byte()
    {
        need(1);
        return m_bytes[m_pos++];
    }
    // Builds the number byte by byte, lowest first, so the result does not depend on the machine's
    // byte order: 2C 01 gives 0x2C | (0x01 << 8) = 300.
    std::uint64_t little(std::size_t size)
    {
        need(size);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < size; ++i)
            v |= std::uint64_t(m_bytes[m_pos + i]) << (8 * i);
        m_pos += size;
        return v;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(little(4))); }
    // Lengths are signed in the stream. With negative ones refused, the result is at most
    // 0x7fffffff.
    std::uint32_t count()
    {
        const std::int32_t n = i32();
        if (n < 0)
            fail("negative length");
        return static_cast<std::uint32_t>(n);
    }

    /// A length-prefixed UTF-8 string: seven bits of length a byte, at most five bytes.
    std::string text()
    {
        std::uint64_t length = 0;
        // The high bit of a byte says that another follows. AC 02 gives 0x2C + (0x02 << 7) = 44 +
        // 256 = 300; a sixth byte would need a shift of 35 and is refused.
        for (int shift = 0;; shift += 7) {
            if (shift > 28)
                fail("string length too long");
            const std::uint8_t b = byte();
            length |= std::uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80))
                break;
        }
        // Five bytes carry up to 35 bits, so `length` is 64 bits wide and anything beyond a
        // positive 32-bit integer is refused here.
        if (length > 0x7fffffff)
            fail("string length too long");
        need(length);
        std::string s(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
        m_pos += length;
        return s;
    }

    // The cast takes any byte, so the switch is what limits the result to the listed numbers; 0
    // and 4, for instance, are refused.
    Prim primType()
    {
        const auto p = static_cast<Prim>(byte());
        switch (p) {
        case Prim::Boolean:
        case Prim::Byte:
        case Prim::Char:
        case Prim::Decimal:
        case Prim::Double:
        case Prim::Int16:
        case Prim::Int32:
        case Prim::Int64:
        case Prim::SByte:
        case Prim::Single:
        case Prim::TimeSpan:
        case Prim::DateTime:
        case Prim::UInt16:
        case Prim::UInt32:
        case Prim::UInt64:
            return p;
        default:
            fail("unknown primitive type");
        }
    }

    Value primitive(Prim prim)
    {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.prim = prim;
        switch (prim) {
        case Prim::Boolean:
            v.bits = byte() != 0;
            break;
        case Prim::Byte:
            v.bits = byte();
            break;
        case Prim::SByte:
            // The cast to the signed narrow type comes first so that the sign fills all 64 bits:
            // byte FE is -2 and is stored as 0xFFFFFFFFFFFFFFFE. `Int16` and `Int32` work the same
            // way.
            v.bits = std::uint64_t(std::int64_t(std::int8_t(byte())));
            break;
        case Prim::Int16:
            v.bits = std::uint64_t(std::int64_t(std::int16_t(little(2))));
            break;
        case Prim::UInt16:
            v.bits = little(2);
            break;
        case Prim::Int32:
            v.bits = std::uint64_t(std::int64_t(std::int32_t(little(4))));
            break;
        case Prim::UInt32:
            v.bits = little(4);
            break;
        case Prim::Int64:
        case Prim::UInt64:
        case Prim::TimeSpan:
        case Prim::DateTime:
            v.bits = little(8);
            break;
        case Prim::Single:
            v.bits = little(4);
            // Widening a float to double loses nothing, and `bits` still holds the 32-bit pattern
            // as it was read.
            v.real = std::bit_cast<float>(std::uint32_t(v.bits));
            break;
        case Prim::Double:
            v.bits = little(8);
            v.real = std::bit_cast<double>(v.bits);
            break;
        case Prim::Char: {
            // One UTF-8 encoded character.
            const std::uint8_t lead = byte();
            // The lead byte tells how many bytes follow; 80 to BF can only continue a character,
            // so they give -1 and fail.
            const int extra = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
            if (extra < 0)
                fail("bad character");
            // The mask drops the length bits of the lead byte, then each further byte adds six
            // bits. E2 82 AC: `extra` is 2, the mask 0x0f leaves 2, then (2 << 6) | 2 = 130 and
            // (130 << 6) | 0x2c = 0x20AC.
            std::uint32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
            for (int i = 0; i < extra; ++i)
                c = (c << 6) | (byte() & 0x3f);
            v.bits = c;
            break;
        }
        case Prim::Decimal:
            text();
            break; // kept as text by the format; no record holds one
        default:
            fail("unknown primitive type");
        }
        return v;
    }

    // Library id and name are read only to move past them; the graph does not keep libraries.
    void library()
    {
        i32();
        text();
    }

    // The index is the size before the push, so map and vector must change together. Callers add a
    // node once its contents are read, which gives nested objects lower indexes than the object
    // that holds them.
    std::int32_t addNode(std::int32_t id, Node node)
    {
        if (!m_graph.nodeById.emplace(id, std::int32_t(m_graph.nodes.size())).second)
            fail("two objects with one id");
        m_graph.nodes.push_back(std::move(node));
        return std::int32_t(m_graph.nodes.size() - 1);
    }
    static Value nodeValue(std::int32_t index)
    {
        Value v;
        v.kind = Value::Kind::Node;
        v.target = index;
        return v;
    }

    /// Reads the record of the given type and gives its value where a member would hold it.
    Value record(RecordType type, int depth)
    {
        // Bounds the recursion through members and array elements, each one level deeper than its
        // holder. Depth 64 still passes and 65 fails.
        if (depth > kMaxDepth)
            fail("nested too deeply");
        // A library record precedes the record that first uses it.
        while (type == RecordType::BinaryLibrary) {
            // Looping here instead of recursing leaves `depth` unchanged, however many library
            // records come in a row.
            library();
            type = static_cast<RecordType>(byte());
        }
        switch (type) {
        case RecordType::ClassWithId: {
            const std::int32_t id = i32();
            const auto meta = m_metas.find(i32());
            if (meta == m_metas.end())
                fail("an object of an undeclared class");
            // With a copy, the layout in use stays the same even if a nested class record assigns
            // to the same key of `m_metas`.
            const Meta copy = meta->second; // members may declare further classes
            return classValues(id, copy, depth);
        }
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return classRecord(type, depth);
        case RecordType::BinaryObjectString: {
            const std::int32_t id = i32();
            Node node;
            node.kind = Node::Kind::String;
            node.text = text();
            return nodeValue(addNode(id, std::move(node)));
        }
        case RecordType::MemberPrimitiveTyped:
            return primitive(primType());
        case RecordType::MemberReference: {
            Value v;
            v.kind = Value::Kind::Reference;
            // The id is not looked up, since the object may be written later in the stream. It is
            // an object id, unlike the node index that `nodeValue` stores in the same field.
            v.target = i32();
            return v;
        }
        case RecordType::ObjectNull:
            return {};
        case RecordType::ObjectNullMultiple256: {
            Value v;
            // The count may be 0 or above 1, and the callers judge it: `run` and `classValues`
            // accept exactly 1, `objectArray` anything from 1 up to the elements still open.
            v.repeat = byte();
            return v;
        }
        case RecordType::ObjectNullMultiple: {
            Value v;
            v.repeat = count();
            return v;
        }
        case RecordType::BinaryArray:
            return binaryArray(depth);
        case RecordType::ArraySinglePrimitive: {
            const std::int32_t id = i32();
            const std::uint32_t length = count();
            return nodeValue(addNode(id, primitiveArray(primType(), length)));
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            const std::int32_t id = i32();
            const std::uint32_t length = count();
            return nodeValue(addNode(id, objectArray(length, depth)));
        }
        default:
            fail("unknown record type");
        }
    }

    // Reads a class declaration together with its first object: names, then types if the record
    // has them, then the library id, then the values. Later `ClassWithId` records name this
    // object's id to reuse the layout.
    Value classRecord(RecordType type, int depth)
    {
        const std::int32_t id = i32();
        ClassMeta info;
        info.name = text();
        const std::uint32_t members = count();
        need(members); // every member name takes at least one byte
        info.members.reserve(members);
        for (std::uint32_t i = 0; i < members; ++i)
            info.members.push_back(text());
        Meta meta;
        meta.typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        if (meta.typed) {
            // One type byte per member must be there before room for the types is made.
            need(members);
            meta.types.resize(members);
            for (MemberType& t : meta.types) {
                t.type = static_cast<BinaryType>(byte());
                if (t.type > BinaryType::PrimitiveArray)
                    fail("unknown member type");
            }
            // The stream holds all type bytes first and the extra data of the types after them,
            // hence two passes. For a `Primitive` and a `Class` member the order is type, type,
            // primitive number, class name, library id.
            for (MemberType& t : meta.types) {
                switch (t.type) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    t.prim = primType();
                    break;
                case BinaryType::SystemClass:
                    text();
                    break;
                case BinaryType::Class:
                    text();
                    i32();
                    break;
                default:
                    break;
                }
            }
        }
        // System classes carry no library id; reading one for them would shift everything after it
        // by four bytes.
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
            i32(); // library id
        meta.index = std::int32_t(m_graph.metas.size());
        m_graph.metas.push_back(std::move(info));
        // Stored before the values are read, because a member may already be an object of this
        // same class.
        m_metas[id] = meta;
        return classValues(id, meta, depth);
    }

    Value classValues(std::int32_t id, const Meta& meta, int depth)
    {
        Node node;
        node.kind = Node::Kind::Class;
        node.meta = meta.index;
        // No room is reserved up front: nested objects of one class could each claim it again
        // before the bytes for their members had been seen.
        const std::size_t members = m_graph.metas[std::size_t(meta.index)].members.size();
        for (std::size_t i = 0; i < members; ++i) {
            // A member declared primitive is written as its bare value with no record type byte.
            // Testing `typed` first also keeps the index away from an empty `types`.
            if (meta.typed && meta.types[i].type == BinaryType::Primitive) {
                node.values.push_back(primitive(meta.types[i].prim));
                continue;
            }
            Value v = record(static_cast<RecordType>(byte()), depth + 1);
            // Each member takes exactly one place in `values`, which keeps it parallel to the
            // class's member names.
            if (v.repeat != 1)
                fail("a run of nulls in a member");
            node.values.push_back(v);
        }
        return nodeValue(addNode(id, std::move(node)));
    }

    Node primitiveArray(Prim prim, std::uint32_t length)
    {
        // `Char` and `Decimal` have no fixed size, so arrays of them end here.
        const std::size_t size = primSize(prim);
        if (size == 0)
            fail("an array of an unsupported primitive type");
        need(std::size_t(length) * size);
        Node node;
        node.kind = Node::Kind::PrimitiveArray;
        node.prim = prim;
        node.length = length;
        node.raw.assign(
            m_bytes.begin() + std::ptrdiff_t(m_pos), m_bytes.begin() + std::ptrdiff_t(m_pos + length * size));
        m_pos += length * size;
        return node;
    }

    // Reads records until `length` elements are covered. `values` can be shorter than `length`:
    // for 5 elements written as a string, a run of 3 nulls and a single null, `filled` goes 1, 4,
    // 5 and `values` holds the string and one null with `repeat` 4. To find an element by
    // position, the repeats must be added up.
    Node objectArray(std::uint32_t length, int depth)
    {
        Node node;
        node.kind = Node::Kind::ObjectArray;
        node.length = length;
        std::uint64_t filled = 0;
        while (filled < length) {
            // Elements are records of at least one byte each; runs of nulls are kept as runs.
            Value v = record(static_cast<RecordType>(byte()), depth + 1);
            filled += v.repeat;
            // A run of 0 is refused too, so every round moves `filled` forward.
            if (v.repeat == 0 || filled > length)
                fail("array elements overrun the length");
            if (v.kind == Value::Kind::Null && !node.values.empty() && node.values.back().kind == Value::Kind::Null)
                node.values.back().repeat += v.repeat; // one run, however the nulls were written
            else
                node.values.push_back(v);
        }
        return node;
    }

    // The general array record, which states its own shape, rank and element type. The element
    // type decides which extra fields must be consumed before the elements start; it is not
    // compared with the elements that follow.
    Value binaryArray(int depth)
    {
        const std::int32_t id = i32();
        const std::uint8_t shape = byte();
        if (shape != 0)
            fail("only single-dimension arrays are read");
        if (i32() != 1)
            fail("only single-dimension arrays are read");
        const std::uint32_t length = count();
        const auto type = static_cast<BinaryType>(byte());
        switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            const Prim prim = primType();
            // Only primitive elements are packed as raw bytes. An array whose elements are
            // primitive arrays holds a record for each element, so it goes on to `objectArray`.
            if (type == BinaryType::Primitive)
                return nodeValue(addNode(id, primitiveArray(prim, length)));
            break;
        }
        case BinaryType::SystemClass:
            text();
            break;
        case BinaryType::Class:
            text();
            i32();
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
        default:
            fail("unknown member type");
        }
        return nodeValue(addNode(id, objectArray(length, depth)));
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
    Graph m_graph;
    std::unordered_map<std::int32_t, Meta> m_metas; ///< by the id of the object that declared the class
};

} // namespace

// The sizes equal the bytes that `Parser::primitive` reads for the same types, and 0 makes
// `primitiveArray` refuse the type, so the functions must change together.
std::size_t primSize(Prim prim)
{
    switch (prim) {
    case Prim::Boolean:
    case Prim::Byte:
    case Prim::SByte:
        return 1;
    case Prim::Int16:
    case Prim::UInt16:
        return 2;
    case Prim::Int32:
    case Prim::UInt32:
    case Prim::Single:
        return 4;
    case Prim::Int64:
    case Prim::UInt64:
    case Prim::Double:
    case Prim::TimeSpan:
    case Prim::DateTime:
        return 8;
    default:
        return 0;
    }
}

// The graph owns copies of all strings and array bytes, so `bytes` may be released once this
// returns.
Graph parse(std::span<const std::uint8_t> bytes)
{
    return Parser(bytes).run();
}

} // namespace vellomar::nrbf
