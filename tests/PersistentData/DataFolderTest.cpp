/*
 * Checks how a server address is turned into a folder path, comparing names only. Each server gets
 * a folder of its own, an empty address gets "local", and a folder given as an option replaces
 * both.
 */
#include "PersistentData/DataFolder.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

TEST(DataFolder, OneFolderPerServer)
{
    const DataFolder folders({}, "/home/u/.local/share/Vellomar");
    EXPECT_EQ(folders.forServer(""), "/home/u/.local/share/Vellomar/local");
    const QString a = folders.forServer("https://games.example.org/");
    EXPECT_EQ(a, "/home/u/.local/share/Vellomar/servers/games%2Eexample%2Eorg");
    // Letter case and a closing slash make no difference, but a port or a path does.
    EXPECT_EQ(folders.forServer("https://GAMES.example.org"), a);
    EXPECT_NE(folders.forServer("https://games.example.org:8443/"), a);
    EXPECT_NE(folders.forServer("https://games.example.org/eu/"), a);
    EXPECT_NE(folders.forServer("https://example.org"), a);
    // Parent steps are tried both plainly and percent-encoded, since decoding could bring a slash
    // back.
    for (const char* hostile : {"https://../", "https://a/../../etc", "https://a/%2e%2e/b", "https://a%2F..%2Fb/"}) {
        const QString name = DataFolder::folderName(hostile);
        EXPECT_FALSE(name.contains('/')) << hostile;
        EXPECT_NE(name, "..") << hostile;
        EXPECT_NE(name, ".") << hostile;
    }
}

TEST(DataFolder, TheOptionNamesTheFolderOutright)
{
    const DataFolder folders("/tmp/mine", "/home/u/.local/share/Vellomar");
    EXPECT_EQ(folders.forServer("https://games.example.org/"), "/tmp/mine");
    EXPECT_EQ(folders.forServer(""), "/tmp/mine");
}

} // namespace
} // namespace vellomar
