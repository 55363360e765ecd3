#pragma once

// The server's one store: SQLite in WAL mode with full sync, a versioned schema and bound
// parameters only. Every request's changes are written in one transaction before it is
// answered, so an acknowledged move survives a crash.

#include "server/rules/State.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace vellomar::server {

struct StoredPicture {
    std::int32_t id = 0;
    std::int32_t game = 0;
    std::string token;
    Bytes jpeg;
};

struct StoredStyle {
    StyleInfo info;
    Bytes jpeg;
};

/// Everything one request changed.
struct Changes {
    std::vector<const ServerGame*> games;
    std::vector<std::int32_t> deletedGames;
    std::vector<const Account*> accounts;
    std::vector<StoredPicture> pictures;
    std::vector<StoredStyle> styles;
    std::vector<FriendRequest> friendRequests;
    std::vector<std::int32_t> deletedFriendRequests;
    std::vector<StoredInvite> invites;
    std::vector<std::int32_t> deletedInvites;
    std::vector<std::pair<std::int32_t, std::int32_t>> reports; ///< picture, user
    std::vector<std::pair<std::int32_t, std::string>> feedback; ///< user, message

    [[nodiscard]] bool empty() const;
};

/// What a server start reads back.
struct Snapshot {
    std::vector<ServerGame> games;
    std::vector<Account> accounts;
    std::vector<FriendRequest> friendRequests;
    std::vector<StoredInvite> invites;
    std::vector<StyleInfo> styles;
};

class Store {
public:
    /// Opens (and creates or upgrades) the database at `path`; ":memory:" for a throwaway one.
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    static constexpr int kSchemaVersion = 1;

    [[nodiscard]] Snapshot load();
    /// Writes every change in one transaction; throws when the disk refuses.
    void commit(const Changes& changes);

    [[nodiscard]] std::optional<Bytes> picture(const std::string& token);
    [[nodiscard]] std::optional<Bytes> style(const std::string& token);
    /// Counts rows written since the store was opened, so tests can see that a poll writes nothing.
    [[nodiscard]] std::int64_t writes() const { return m_writes; }

private:
    void migrate();

    std::unique_ptr<SQLite::Database> m_db;
    std::int64_t m_writes = 0;
};

} // namespace vellomar::server
