/*
 * Keeps the server's records in one SQLite database, mostly as JSON rows keyed by id, with JPEG
 * bytes in columns of their own. Opening a store sets up the connection and migrates the schema,
 * so the tables exist before load() or commit() runs. load() reads the JSON records back into a
 * snapshot, while image bytes stay in the database until picture() or style() asks for them by
 * token. commit() writes a whole batch of changes in one transaction.
 */
#include "server/store/Store.h"

#include "DataStructs/Json.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace vellomar::server {

// commit() returns early on this answer, so a new kind of change must be added here too, or a
// batch holding nothing else would be dropped.
bool Changes::empty() const
{
    return games.empty() && deletedGames.empty() && accounts.empty() && pictures.empty() && styles.empty()
        && friendRequests.empty() && deletedFriendRequests.empty() && invites.empty() && deletedInvites.empty()
        && reports.empty() && feedback.empty();
}

namespace {

// Each step brings the schema from its index to the next version.
constexpr const char* kMigrations[] = {
    R"sql(
    CREATE TABLE games (id INTEGER PRIMARY KEY, data TEXT NOT NULL);
    CREATE TABLE accounts (id INTEGER PRIMARY KEY, data TEXT NOT NULL);
    CREATE TABLE pictures (id INTEGER PRIMARY KEY, game INTEGER NOT NULL, token TEXT NOT NULL UNIQUE,
                           jpeg BLOB NOT NULL);
    CREATE INDEX pictures_game ON pictures (game);
    CREATE TABLE styles (id INTEGER PRIMARY KEY, owner INTEGER NOT NULL, token TEXT NOT NULL UNIQUE,
                         data TEXT NOT NULL, jpeg BLOB NOT NULL);
    CREATE TABLE friend_requests (id INTEGER PRIMARY KEY, data TEXT NOT NULL);
    CREATE TABLE invites (id INTEGER PRIMARY KEY, data TEXT NOT NULL);
    CREATE TABLE reports (id INTEGER PRIMARY KEY AUTOINCREMENT, picture INTEGER NOT NULL,
                          user INTEGER NOT NULL);
    CREATE TABLE feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER NOT NULL,
                           message TEXT NOT NULL);
    )sql",
};

// The query must give the JSON as its first column. Rows are appended in the order SQLite returns
// them, and the queries of load() ask for none.
template <class T> void readAll(SQLite::Database& db, const char* sql, std::vector<T>& into)
{
    SQLite::Statement query(db, sql);
    while (query.executeStep())
        into.push_back(fromJson<T>(query.getColumn(0).getString()));
}

// The SQL must take the id first and the JSON second. It also decides what a used id does: OR
// REPLACE overwrites the row, a plain INSERT throws.
void putJson(SQLite::Database& db, const char* sql, std::int64_t id, const std::string& json)
{
    SQLite::Statement statement(db, sql);
    statement.bind(1, id);
    statement.bind(2, json);
    statement.exec();
}

// Deletes every row that matches, which may be several or none; no match is not an error.
void removeRow(SQLite::Database& db, const char* sql, std::int64_t id)
{
    SQLite::Statement statement(db, sql);
    statement.bind(1, id);
    statement.exec();
}

std::optional<Bytes> blobByToken(SQLite::Database& db, const char* sql, const std::string& token)
{
    SQLite::Statement query(db, sql);
    query.bind(1, token);
    if (!query.executeStep())
        return std::nullopt;
    // The blob's memory belongs to the statement, so the bytes are copied out before `query` is
    // destroyed.
    const SQLite::Column column = query.getColumn(0);
    const auto* data = static_cast<const std::uint8_t*>(column.getBlob());
    return Bytes(data, data + column.getBytes());
}

} // namespace

Store::Store(const std::string& path)
    : m_db(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE))
{
    m_db->exec("PRAGMA journal_mode = WAL");
    // With the write-ahead log, FULL syncs at every commit, so a finished commit() outlasts a
    // power cut.
    m_db->exec("PRAGMA synchronous = FULL");
    m_db->exec("PRAGMA foreign_keys = ON");
    // Waits up to five seconds for another connection's lock before failing.
    m_db->setBusyTimeout(5000);
    migrate();
}

// Defined where SQLite::Database is a complete type, which destroying `m_db` needs.
Store::~Store() = default;

void Store::migrate()
{
    // A new database reports version 0 and so runs every step.
    const int version = m_db->execAndGet("PRAGMA user_version").getInt();
    if (version > kSchemaVersion)
        throw std::runtime_error("the data folder was written by a newer server");
    // From version 0, step 0 runs kMigrations[0] and records version 1. Raising kSchemaVersion
    // needs a matching entry at the end of the list; entries already applied are not run again.
    for (int step = version; step < kSchemaVersion; ++step) {
        SQLite::Transaction transaction(*m_db);
        m_db->exec(kMigrations[step]);
        m_db->exec("PRAGMA user_version = " + std::to_string(step + 1));
        transaction.commit();
    }
}

Snapshot Store::load()
{
    Snapshot snapshot;
    readAll(*m_db, "SELECT data FROM games", snapshot.games);
    readAll(*m_db, "SELECT data FROM accounts", snapshot.accounts);
    readAll(*m_db, "SELECT data FROM friend_requests", snapshot.friendRequests);
    readAll(*m_db, "SELECT data FROM invites", snapshot.invites);
    // Reads only the description of each style, not its JPEG.
    readAll(*m_db, "SELECT data FROM styles", snapshot.styles);
    return snapshot;
}

void Store::commit(const Changes& changes)
{
    if (changes.empty())
        return;
    // If any statement below throws, the transaction's destructor rolls back the whole batch.
    SQLite::Transaction transaction(*m_db);
    for (const ServerGame* game : changes.games)
        putJson(*m_db, "INSERT OR REPLACE INTO games (id, data) VALUES (?, ?)", game->game.id, toJson(*game));
    for (const std::int32_t id : changes.deletedGames) {
        removeRow(*m_db, "DELETE FROM games WHERE id = ?", id);
        // The schema has no cascade, so a game's pictures are deleted explicitly.
        removeRow(*m_db, "DELETE FROM pictures WHERE game = ?", id);
    }
    for (const Account* account : changes.accounts)
        putJson(*m_db, "INSERT OR REPLACE INTO accounts (id, data) VALUES (?, ?)", account->id, toJson(*account));
    for (const StoredPicture& picture : changes.pictures) {
        // A plain INSERT: a used id or token throws instead of overwriting a stored picture.
        SQLite::Statement statement(*m_db, "INSERT INTO pictures (id, game, token, jpeg) VALUES (?, ?, ?, ?)");
        statement.bind(1, picture.id);
        statement.bind(2, picture.game);
        statement.bind(3, picture.token);
        statement.bind(4, picture.jpeg.data(), static_cast<int>(picture.jpeg.size()));
        statement.exec();
    }
    for (const StoredStyle& style : changes.styles) {
        SQLite::Statement statement(*m_db, "INSERT INTO styles (id, owner, token, data, jpeg) VALUES (?, ?, ?, ?, ?)");
        statement.bind(1, style.info.id);
        statement.bind(2, style.info.owner);
        statement.bind(3, style.info.token);
        // This JSON is what load() reads back; the token has its own column for the lookup in
        // style().
        statement.bind(4, toJson(style.info));
        statement.bind(5, style.jpeg.data(), static_cast<int>(style.jpeg.size()));
        statement.exec();
    }
    for (const FriendRequest& request : changes.friendRequests)
        putJson(*m_db, "INSERT OR REPLACE INTO friend_requests (id, data) VALUES (?, ?)", request.id, toJson(request));
    for (const std::int32_t id : changes.deletedFriendRequests)
        removeRow(*m_db, "DELETE FROM friend_requests WHERE id = ?", id);
    for (const StoredInvite& invite : changes.invites)
        putJson(*m_db, "INSERT INTO invites (id, data) VALUES (?, ?)", invite.id, toJson(invite));
    // Deletions run after the inserts, so an invite both added and deleted in one batch ends up
    // deleted.
    for (const std::int32_t id : changes.deletedInvites)
        removeRow(*m_db, "DELETE FROM invites WHERE id = ?", id);
    for (const auto& [picture, user] : changes.reports) {
        // SQLite assigns the row id, so a repeated report adds another row.
        SQLite::Statement statement(*m_db, "INSERT INTO reports (picture, user) VALUES (?, ?)");
        statement.bind(1, picture);
        statement.bind(2, user);
        statement.exec();
    }
    for (const auto& [user, message] : changes.feedback) {
        SQLite::Statement statement(*m_db, "INSERT INTO feedback (user, message) VALUES (?, ?)");
        statement.bind(1, user);
        statement.bind(2, message);
        statement.exec();
    }
    transaction.commit();
    // Reached only after a successful commit, so empty and failed batches are not counted.
    m_writes += 1;
}

std::optional<Bytes> Store::picture(const std::string& token)
{
    return blobByToken(*m_db, "SELECT jpeg FROM pictures WHERE token = ?", token);
}

std::optional<Bytes> Store::style(const std::string& token)
{
    return blobByToken(*m_db, "SELECT jpeg FROM styles WHERE token = ?", token);
}

} // namespace vellomar::server
