/*
 * Writes typed records as a binary object stream and supports rebuilding them from a parsed graph.
 * On the way out, the header and library record come first, then the root; nested objects get
 * their id at once but wait in a queue, so a holder's bytes are finished before theirs begin. On
 * the way in, values resolve to graph nodes, while a budget and per-node active marks bound
 * copying and stop cycles. Failures there are thrown as NrbfError.
 */
#include "DataStructs/Nrbf.h"

namespace vellomar::nrbf {

// "Vellomar.Outer+Inner" gives "Inner". A generic name would be cut inside its bracketed
// arguments, so lists are matched by prefix instead.
std::string_view simpleName(std::string_view className)
{
    const std::size_t cut = className.find_last_of(".+");
    return cut == std::string_view::npos ? className : className.substr(cut + 1);
}

Writer::Writer()
{
    m_out.reserve(256);
}

void Writer::header(std::int32_t rootId)
{
    byte(std::uint8_t(RecordType::SerializedStreamHeader));
    i32(rootId);
    i32(-1); // header id
    i32(1); // major version
    i32(0); // minor version
}

void Writer::library()
{
    byte(std::uint8_t(RecordType::BinaryLibrary));
    i32(kLibraryId);
    text(kLibrary);
    // The root has already taken id 1, so this moves the counter from 2 to 3 and keeps later
    // objects off the library's id.
    m_nextId = std::max(m_nextId, kLibraryId + 1);
}

void Writer::reference(std::function<void(std::int32_t)> write)
{
    const std::int32_t id = m_nextId++;
    byte(std::uint8_t(RecordType::MemberReference));
    i32(id);
    // The queued callbacks refer to the caller's fields, so the record must stay alive and
    // unchanged until root() has drained the queue.
    m_pending.emplace_back([id, write = std::move(write)] { write(id); });
}

bool Writer::declared(std::int32_t id, const std::string& name)
{
    const auto found = m_classes.find(name);
    if (found == m_classes.end()) {
        m_classes.emplace(name, id);
        return false;
    }
    // The short form names an earlier object of the same class, whose member layout applies; the
    // caller must continue directly with the values.
    byte(std::uint8_t(RecordType::ClassWithId));
    i32(id);
    i32(found->second);
    return true;
}

void Writer::classHeader(
    RecordType kind, std::int32_t id, const std::string& name, const std::vector<std::string_view>& members)
{
    byte(std::uint8_t(kind));
    i32(id);
    text(name);
    i32(static_cast<std::int32_t>(members.size()));
    for (std::string_view member : members)
        text(member);
}

void Writer::string(const std::string& value)
{
    byte(std::uint8_t(RecordType::BinaryObjectString));
    i32(m_nextId++);
    text(value);
}

void Writer::text(std::string_view value)
{
    // The length in seven-bit groups, lowest first, the high bit marking a further group.
    auto length = static_cast<std::uint32_t>(value.size());
    // A length of 300 becomes 0xAC 0x02; an empty string still needs one zero byte, hence the test
    // at the end.
    do {
        std::uint8_t b = length & 0x7f;
        length >>= 7;
        if (length)
            b |= 0x80;
        byte(b);
    } while (length);
    m_out.insert(m_out.end(), value.begin(), value.end());
}

void Writer::little(std::uint64_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        m_out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Builder::Builder(const Graph& graph)
    : m_graph(graph)
    , m_active(graph.nodes.size(), false)
    ,
    // A stream may share one object among several holders, but copying may not take the
    // result far beyond the stream's own size: that is how a tiny file would fill memory.
    m_budget(graph.streamSize * 4 + (std::size_t(1) << 20))
{
}

void Builder::fail(const std::string& what)
{
    throw NrbfError("unreadable record stream: " + what);
}

const Node* Builder::node(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Null:
        return nullptr;
    case Value::Kind::Node:
        // Here the target is an index into the nodes; for a reference it is an object id that must
        // be looked up.
        return &m_graph.nodes[std::size_t(v.target)];
    case Value::Kind::Reference: {
        const auto found = m_graph.nodeById.find(v.target);
        if (found == m_graph.nodeById.end())
            fail("a reference to a missing object");
        return &m_graph.nodes[std::size_t(found->second)];
    }
    case Value::Kind::Primitive:
        break;
    }
    fail("expected an object");
}

void Builder::spend(std::size_t amount)
{
    // The extra one charges even empty objects, so repeated references to them also use up the
    // budget.
    if (amount + 1 > m_budget)
        fail("shared objects copied beyond the stream's size");
    m_budget -= amount + 1;
}

std::int64_t Builder::integer(const Value& v) const
{
    if (v.kind != Value::Kind::Primitive)
        fail("expected a whole number");
    switch (v.prim) {
    case Prim::Byte:
    case Prim::SByte:
    case Prim::Int16:
    case Prim::UInt16:
    case Prim::Int32:
    case Prim::UInt32:
    case Prim::Int64:
        return static_cast<std::int64_t>(v.bits);
    case Prim::UInt64:
        if (v.bits > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            fail("number out of range");
        return static_cast<std::int64_t>(v.bits);
    default:
        fail("expected a whole number");
    }
}

Builder::Visit::Visit(Builder& b, const Node& n)
    : m_builder(b)
    , m_index(std::size_t(&n - b.m_graph.nodes.data()))
{
    if (b.m_active[m_index])
        fail("an object that contains itself");
    b.m_active[m_index] = true;
    b.spend(0);
}

Builder::Visit::~Visit()
{
    // Clearing the mark lets a second holder read the same object; only a path back into an
    // unfinished one is a cycle.
    m_builder.m_active[m_index] = false;
}

} // namespace vellomar::nrbf
