// Feeds arbitrary bytes to the reader of the local files' binary form. Whatever the bytes, a
// read either fails with NrbfError or gives a record that writes and reads back unchanged.

#include "DataStructs/Nrbf.h"
#include "DataStructs/Records.h"

#include <cstdlib>

namespace {

template <class T> void probe(std::span<const std::uint8_t> bytes)
{
    std::optional<T> record;
    try {
        record = vellomar::fromNrbf<T>(bytes);
    } catch (const vellomar::NrbfError&) {
        return;
    }
    // Compared as written bytes: a float field may hold a NaN, which equals nothing.
    const vellomar::Bytes written = vellomar::toNrbf(*record);
    if (vellomar::toNrbf(vellomar::fromNrbf<T>(written)) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    probe<vellomar::UserData>(bytes);
    probe<vellomar::UserStats>(bytes);
    probe<vellomar::PicturesWithThumb>(bytes);
    probe<vellomar::ImagesPresets>(bytes);
    probe<vellomar::FriendList>(bytes);
    probe<vellomar::Game>(bytes);
    probe<vellomar::PlayerData>(bytes);
    return 0;
}
