#pragma once

// The object graph of a binary record stream ([MS-NRBF]) as the parser leaves it: every object
// of the stream by id, untyped. Nrbf.h builds a record from it. Nothing here trusts the stream:
// every length was checked against the bytes that were left before anything was allocated.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace vellomar {

/// A local file that is not a readable record stream of the expected kind.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace nrbf {

/// The format's primitive type numbers.
enum class Prim : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The format's member type numbers.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// The format's record type numbers.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// One member value or array element.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference, Node };
    Kind kind = Kind::Null;
    Prim prim = Prim::None;
    std::uint64_t bits = 0; ///< integers sign-extended, floats as their IEEE bits, date-times raw
    double real = 0; ///< Single and Double
    std::int32_t target = 0; ///< object id of a Reference, node index of a Node
    std::uint32_t repeat = 1; ///< a run of nulls in an array
};

struct ClassMeta {
    std::string name;
    std::vector<std::string> members;
};

struct Node {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray };
    Kind kind = Kind::Class;
    std::int32_t meta = -1; ///< index into Graph::metas for a class
    std::vector<Value> values; ///< members of a class; elements of an object array (nulls in runs)
    std::string text; ///< a string
    Prim prim = Prim::None; ///< element type of a primitive array
    std::vector<std::uint8_t> raw; ///< elements of a primitive array, little-endian
    std::uint32_t length = 0; ///< element count of an array
};

struct Graph {
    std::vector<ClassMeta> metas;
    std::vector<Node> nodes;
    std::unordered_map<std::int32_t, std::int32_t> nodeById;
    std::int32_t rootId = 0;
    std::size_t streamSize = 0;
};

/// Inline objects nested deeper than this make the stream unreadable.
inline constexpr int kMaxDepth = 64;

/// Parses a whole stream; throws NrbfError for anything that is not a well-formed one.
Graph parse(std::span<const std::uint8_t> bytes);

/// Size in bytes of one element of a primitive array; 0 for types of no fixed size.
std::size_t primSize(Prim prim);

} // namespace nrbf
} // namespace vellomar
