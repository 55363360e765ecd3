/*
 * Runs the request handler inside the test, over a database file in a temporary folder of its own.
 * The helpers for users, games and seats fill in a body, post it and decode the answer, so they
 * share one path through send, which passes on the fixture's clock and random source. An answer
 * other than 200 is noted as a test failure, yet the body is still decoded and the test goes on. A
 * restart builds only the Store and the Api anew; the file, clock, random source and mail list
 * stay.
 */
#pragma once

// A server in the test process: an in-memory store, a seeded random source and a clock that
// only moves when the test says so.

#include "DataStructs/Json.h"
#include "server/api/Api.h"
#include "server/api/Argon2Passwords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace vellomar::server::test {

inline constexpr Millis kStart = 1'800'000'000'000;

/// A JPEG's first bytes are all that the server checks.
inline Bytes fakeJpeg(std::uint8_t seed)
{
    // The seed is the fifth byte, so pictures made with different seeds differ and a test can tell
    // which one came back.
    return Bytes {0xFF, 0xD8, 0xFF, 0xE0, seed, 0x10, 0x4A, 0x46, 0xFF, 0xD9};
}

/// A bare JSON array of records, as several answers are.
template <class T> std::vector<T> listFrom(const std::string& text)
{
    const rapidjson::Document document = json::parse(text);
    std::vector<T> items;
    json::read(document, items, "");
    return items;
}

class TestServer {
    std::filesystem::path m_folder;
    std::string m_path;

public:
    /// A server on a database file of its own, removed again at the end.
    explicit TestServer(std::uint64_t seed = 7)
        : m_folder(freshFolder())
        , rng(seed)
    {
        m_path = (m_folder / "test.sqlite").string();
        store = std::make_unique<Store>(m_path);
        config.publicUrl = "https://game.test";
        config.designerKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";
        // Mail goes into mails as recipient and text; the middle argument is dropped. Returning
        // true reports it as sent. The lambda keeps this, so the fixture must stay where it was
        // built.
        config.mailer = [this](const std::string& to, const std::string&, const std::string& text) {
            mails.emplace_back(to, text);
            return true;
        };
        api = std::make_unique<Api>(*store, passwords, config, now);
    }

    /// As a server start on the same data: the store is opened again.
    void restart()
    {
        // The Api was built on *store, so it goes first. The old Store is gone before the file is
        // opened again, so what the new one holds can come only from disk.
        api.reset();
        store.reset();
        store = std::make_unique<Store>(m_path);
        api = std::make_unique<Api>(*store, passwords, config, now);
    }

    Response send(const std::string& method, const std::string& target, const std::string& body = {})
    {
        return api->handle(Request {method, target, body}, now, rng);
    }
    Response get(const std::string& target) { return send("GET", target); }
    Response post(const std::string& target, const std::string& body = {}) { return send("POST", target, body); }

    template <class T> T getAs(const std::string& target)
    {
        const Response response = get(target);
        EXPECT_EQ(response.status, 200) << target << " " << response.body;
        return fromJson<T>(response.body);
    }
    template <class T> T postAs(const std::string& target, const std::string& body = {})
    {
        const Response response = post(target, body);
        EXPECT_EQ(response.status, 200) << target << " " << response.body;
        return fromJson<T>(response.body);
    }
    template <class T> std::vector<T> listOf(const std::string& target)
    {
        const Response response = get(target);
        EXPECT_EQ(response.status, 200) << target << " " << response.body;
        return listFrom<T>(response.body);
    }

    UserData createUser(const std::string& name, const std::string& token = {})
    {
        CreateUser user;
        user.login_name = name;
        user.device_type = PhoneType::ANDROID;
        // Without a token the id comes from the name, so Ana gets token-Ana and users with
        // different names get different devices.
        user.device_id = token.empty() ? "token-" + name : token;
        user.active = true;
        return postAs<UserData>("/user/create/", toJson(user));
    }

    Game createGame(const UserData& creator, Game settings)
    {
        settings.creator = creator.id;
        return postAs<Game>("/game/create/", toJson(settings));
    }

    PlayerData join(std::int32_t gameId, const UserData& user)
    {
        JoinData data;
        data.player_name = user.login_name;
        data.user_id = user.id;
        return postAs<PlayerData>("/game/" + std::to_string(gameId) + "/join/", toJson(data));
    }

    Millis now = kStart;
    std::unique_ptr<Store> store;
    Argon2Passwords passwords = Argon2Passwords::fastest();
    SeededRng rng;
    ApiConfig config;
    std::unique_ptr<Api> api;
    std::vector<std::pair<std::string, std::string>> mails;

    ~TestServer()
    {
        // Both are released before the folder goes, because some platforms refuse to delete an
        // open file. The error_code overload keeps a failed removal from throwing out of the
        // destructor.
        api.reset();
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    [[nodiscard]] const std::string& databasePath() const { return m_path; }

private:
    static std::filesystem::path freshFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The number comes from random_device and not from the seeded rng, which would give
        // parallel runs the same folder. Outside a running test info is null and the name falls
        // back to "test".
        std::random_device entropy;
        const std::string name
            = std::string("vellomar-") + (info ? info->name() : "test") + "-" + std::to_string(entropy());
        auto folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(folder);
        return folder;
    }
};

} // namespace vellomar::server::test
