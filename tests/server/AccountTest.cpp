// Accounts, sessions, passwords and the shop.

#include "DataStructs/ShopItems.h"
#include "ServerFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <condition_variable>
#include <future>
#include <mutex>

namespace vellomar::server::test {
namespace {

// Builds the JSON body for /user/upgrade/, which turns a device account into one with an e-mail
// and a password.
std::string upgradeBody(std::int32_t user, const std::string& email, const std::string& password)
{
    return toJson(UpgradeData {user, email, password});
}

// The device id is the key of an account made without a password, so the test follows one account
// through two tokens and checks what a plain lookup gives away.
TEST(Accounts, DeviceAccountsAndWhatUserAnswersCarry)
{
    TestServer server;
    const UserData made = server.createUser("Ana", "push-token-1");
    EXPECT_GT(made.id, 0);
    EXPECT_FALSE(made.current_session.empty());
    EXPECT_EQ(made.usershop.chip_count, kStartingChips);
    EXPECT_EQ(made.friend_code.size(), 8U);
    // A second create with the same token finds the old row but issues a fresh session, so the id
    // repeats while the session differs.
    const UserData again = server.createUser("Ana", "push-token-1");
    EXPECT_EQ(again.id, made.id) << "the same token gets its device account back";
    EXPECT_NE(again.current_session, made.current_session);

    // The path is tried with and without its last slash, and both must reach the same handler. The
    // lookup sends no session, so the answer has to leave out the session, the device id and the
    // password while it keeps the friend code.
    for (const std::string& path : {"/user/" + std::to_string(made.id) + "/", "/user/" + std::to_string(made.id)}) {
        const UserData looked = server.getAs<UserData>(path);
        EXPECT_TRUE(looked.current_session.empty());
        EXPECT_TRUE(looked.device_id.empty());
        EXPECT_TRUE(looked.password.empty());
        EXPECT_EQ(looked.friend_code, made.friend_code);
    }
    // Only a non-empty name, token and type change.
    const UserData updated = server.postAs<UserData>("/user/" + std::to_string(made.id) + "/update/",
        "{\"login_name\":\"\",\"device_type\":\"ANDROID\",\"device_id\":\"push-token-2\"}");
    EXPECT_EQ(updated.login_name, "Ana");
    EXPECT_EQ(server.createUser("Ana", "push-token-2").id, made.id);
}

// The steps build on each other: the upgrade sets secret-1, the logins use it, and the password
// change at the end replaces it with secret-9.
TEST(Accounts, UpgradeLoginSessionsAndPasswords)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const UserData upgraded
        = server.postAs<UserData>("/user/upgrade/", upgradeBody(ana.id, "Ana@Example.org", "secret-1"));
    EXPECT_EQ(upgraded.email, "Ana@Example.org");
    EXPECT_FALSE(upgraded.current_session.empty());
    // Another reader sees the address masked: the first letter, three stars, then the domain as
    // typed. The upgrade's own answer above shows it in full.
    EXPECT_EQ(server.getAs<UserData>("/user/" + std::to_string(ana.id) + "/").email, "A***@Example.org");
    // An account that already has an e-mail refuses a different one with 409, but the identical
    // request again gets 200, so a client that lost the first answer can simply resend.
    EXPECT_EQ(server.post("/user/upgrade/", upgradeBody(ana.id, "other@example.org", "secret-2")).status, 409);
    EXPECT_EQ(server.post("/user/upgrade/", upgradeBody(ana.id, "Ana@Example.org", "secret-1")).status, 200)
        << "a repeat";
    const UserData ben = server.createUser("Ben");
    EXPECT_EQ(server.post("/user/upgrade/", upgradeBody(ben.id, "ana@example.org", "secret-3")).status, 409);
    // Both the comma and the semicolon must be refused, as either can separate recipients in a
    // mail header.
    for (const std::string list : {"ben@example.org,eve@example.net", "ben@example.org;eve@example.net"})
        EXPECT_EQ(server.post("/user/upgrade/", upgradeBody(ben.id, list, "secret-3")).status, 400)
            << "a reset would mail every address of " << list;

    const UserData logged = server.postAs<UserData>("/login/", toJson(LoginData {"ANA@example.ORG", "secret-1"}));
    EXPECT_EQ(logged.id, ana.id);
    // Every session stays valid.
    for (const std::string& session : {upgraded.current_session, logged.current_session})
        EXPECT_EQ(
            server.post("/user/" + std::to_string(ana.id) + "/login/", "{\"session\":\"" + session + "\"}").status,
            200);
    // A session that was not issued is refused with 403, which shows that the 200s above come from
    // a real comparison.
    EXPECT_EQ(server.post("/user/" + std::to_string(ana.id) + "/login/", "{\"session\":\"made-up\"}").status, 403);

    // PassChangeData holds the e-mail, the new password and then the old one. The wrong old
    // password gives 403 and changes nothing, since secret-1 is still accepted as the old one in
    // the next request.
    const std::string change = "/user/" + std::to_string(ana.id) + "/password/";
    EXPECT_EQ(server.post(change, toJson(PassChangeData {"ana@example.org", "secret-9", "wrong"})).status, 403);
    EXPECT_EQ(server.post(change, toJson(PassChangeData {"ana@example.org", "secret-9", "secret-1"})).status, 200);
    // By now secret-1 is no longer the current password, yet the resend gets 200 because the
    // account already has the new password it asks for.
    EXPECT_EQ(server.post(change, toJson(PassChangeData {"ana@example.org", "secret-9", "secret-1"})).status, 200)
        << "a repeat";
    EXPECT_EQ(server.post("/login/", toJson(LoginData {"ana@example.org", "secret-9"})).status, 200);
}

// After five wrong guesses, each answered 403, even the right password gets 429, so the limit is
// applied before a correct password can count. The test moves the fixture's clock forward instead
// of sleeping.
TEST(Accounts, GuessesAreRateLimited)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    server.post("/user/upgrade/", upgradeBody(ana.id, "ana@example.org", "secret-1"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(server.post("/login/", toJson(LoginData {"ana@example.org", "guess"})).status, 403);
    EXPECT_EQ(server.post("/login/", toJson(LoginData {"ana@example.org", "secret-1"})).status, 429);
    server.now += 31'000;
    EXPECT_EQ(server.post("/login/", toJson(LoginData {"ana@example.org", "secret-1"})).status, 200);
}

// A reset adds a temporary password next to the old one, so somebody else asking for a reset does
// not lock the owner out.
TEST(Accounts, AResetMailsATemporaryPasswordAndKeepsTheOld)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    server.post("/user/upgrade/", upgradeBody(ana.id, "ana@example.org", "secret-1"));
    // An address without an account gets 412, and the single mail counted below shows that nothing
    // was sent for it.
    EXPECT_EQ(server.post("/user/password/reset/", "{\"email\":\"nobody@example.org\"}").status, 412);
    ASSERT_EQ(server.post("/user/password/reset/", "{\"email\":\"Ana@example.org\"}").status, 200);
    ASSERT_EQ(server.mails.size(), 1U);
    const std::string& text = server.mails.front().second;
    // The 12 is the length of "password is ", so the position lands on the first character of the
    // temporary password, which runs to the end of its line.
    const auto at = text.find("password is ") + 12;
    const std::string temporary = text.substr(at, text.find('\n', at) - at);
    EXPECT_EQ(server.post("/login/", toJson(LoginData {"ana@example.org", temporary})).status, 200);
    EXPECT_EQ(server.post("/login/", toJson(LoginData {"ana@example.org", "secret-1"})).status, 200);
    // Without a mailer a reset cannot reach anyone and is answered with 503. The restart builds
    // the server again with the changed config.
    server.config.mailer = nullptr;
    server.restart();
    EXPECT_EQ(server.post("/user/password/reset/", "{\"email\":\"ana@example.org\"}").status, 503);
}

// The expected balances are computed from the shop's own table through shopItem(11), so a new
// price there does not break the test.
TEST(Accounts, TheShopChargesItsOwnPrices)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const std::string shop = "/user/" + std::to_string(ana.id) + "/micro/";
    // Takes the session by value so that it can be moved into the request, and lets each purchase
    // below differ only in item and session.
    const auto buy = [&](ItemID item, std::string session) {
        return server.post(shop, toJson(ShopPurchase {std::move(session), 1, static_cast<std::int32_t>(item)}));
    };
    EXPECT_EQ(buy(ItemID::CartoonTheme, "forged").status, 403);
    const Response bought = buy(ItemID::CartoonTheme, ana.current_session);
    ASSERT_EQ(bought.status, 200);
    EXPECT_EQ(fromJson<UserShop>(bought.body).chip_count, kStartingChips - shopItem(11)->cost);
    // Buying an owned item again is refused with 412, but the body still carries the shop state,
    // and its unchanged balance shows that the item was charged once.
    const Response owned = buy(ItemID::CartoonTheme, ana.current_session);
    EXPECT_EQ(owned.status, 412);
    EXPECT_EQ(fromJson<UserShop>(owned.body).chip_count, kStartingChips - shopItem(11)->cost);
    EXPECT_EQ(buy(ItemID::ScifiTheme, ana.current_session).status, 417);
    EXPECT_EQ(buy(ItemID::Chips, ana.current_session).status, 200);
    EXPECT_EQ(buy(ItemID::Chips, ana.current_session).status, 412) << "the free chips come once";
    EXPECT_EQ(buy(ItemID::NoAd, ana.current_session).status, 412);
    // The final balance is the start, less one theme, plus one gift of free chips. The refused
    // purchases in between must have left no trace.
    EXPECT_EQ(server.getAs<UserData>("/user/" + std::to_string(ana.id) + "/").usershop.chip_count,
        kStartingChips - shopItem(11)->cost + kFreeChips);
}

// Covers three small endpoints with one account: the score, the feedback and the version.
TEST(Accounts, ScoreKeepsTheMaximumAndFeedbackMarksTheReview)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const std::string user = "/user/" + std::to_string(ana.id);
    // The lower score comes second on purpose: 30 followed by 12 must leave 30, where plain
    // overwriting would leave 12.
    server.post(user + "/score/", "{\"score\":30}");
    server.post(user + "/score/", "{\"score\":12}");
    EXPECT_EQ(server.api->account(ana.id)->score, 30);
    EXPECT_FALSE(server.getAs<UserData>(user + "/").has_reviewed);
    // The single quotes in the message would end an SQL string literal if the text were pasted
    // into a statement, so they check that it is stored as data.
    EXPECT_EQ(
        server.post("/feedback/submit/", "{\"user\":" + std::to_string(ana.id) + ", \"message\":\"Lovely 'game'\"}")
            .status,
        200);
    EXPECT_TRUE(server.getAs<UserData>(user + "/").has_reviewed);
    EXPECT_EQ(server.getAs<std::string>("/version/"), "1.0.0");
}

// The session parameter of /style/save/ has to carry the configured designerKey here. A wrong
// value and a request with no query at all both get 403.
TEST(Accounts, CardBacksNeedTheDesignersAccessValue)
{
    TestServer server;
    const UserData ana = server.createUser("Ana");
    const std::string body = toJson(CardStyle {"waves", fakeJpeg(9)});
    EXPECT_EQ(server.post("/style/save/?ID=" + std::to_string(ana.id) + "&session=WRONG", body).status, 403);
    EXPECT_EQ(server.post("/style/save/", body).status, 403) << "with no owner and no value";
    const StyleLink saved = server.postAs<StyleLink>(
        "/style/save/?ID=" + std::to_string(ana.id) + "&session=" + server.config.designerKey, body);
    const auto mine = server.listOf<StyleLink>("/style/" + std::to_string(ana.id) + "/all/");
    ASSERT_EQ(mine.size(), 1U);
    EXPECT_EQ(mine.front().id, saved.id);
    EXPECT_EQ(server.getAs<StyleLink>("/style/" + std::to_string(saved.id) + "/").style, saved.style);
    EXPECT_EQ(server.get(saved.style.substr(std::string("https://game.test").size())).status, 200);
}

/// Hashes as a plain prefix. While held, every hash and check waits at the gate, outside the
/// server's lock, so that the test can change the server meanwhile.
class GatedPasswords final : public Passwords {
public:
    std::string hash(const std::string& password) override
    {
        pass();
        return "gated:" + password;
    }
    bool verify(const std::string& hash, const std::string& password) override
    {
        pass();
        return hash == "gated:" + password;
    }

    // Must be called before the requests that are to wait. It wakes nobody, because no thread
    // waits for the gate to close.
    void hold()
    {
        const std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    // Blocks until exactly this many callers have reached the gate. The count is not lowered on
    // release, so it has to be the total held by this object so far.
    void waitFor(int callers)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_waiting == callers; });
    }
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }

private:
    // Returns at once while the gate is open. Otherwise it counts the caller, wakes waitFor and
    // sleeps until release. The wait gives up the mutex, which lets further callers in to be
    // counted.
    void pass()
    {
        std::unique_lock lock(m_mutex);
        if (!m_holding)
            return;
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return !m_holding; });
    }

    // Guards m_holding and m_waiting.
    std::mutex m_mutex;
    // Shared by the test thread in waitFor and the callers in pass, whose conditions differ. That
    // is why notify_all is used: notify_one could wake a thread whose condition is still false.
    std::condition_variable m_changed;
    bool m_holding = false;
    int m_waiting = 0;
};

TEST(Accounts, AFailedWriteDuringAPasswordCheckLosesNoLoginUpgradeOrChange)
{
    TestServer server;
    GatedPasswords passwords;
    // A second Api over the fixture's store, with the gated hashing in place of the fixture's own.
    // Requests go to it through send, not through server.post.
    Api api(*server.store, passwords, server.config, kStart);
    SeededRng rng(5);
    const auto send = [&](const std::string& target, const std::string& body) {
        return api.handle(Request {"POST", target, body}, kStart, rng);
    };
    // The name doubles as the device id, which keeps the accounts apart. The raw strings stop just
    // before each inserted name, so the pieces join into one JSON object.
    const auto user = [&](const std::string& name) {
        return fromJson<UserData>(
            send("/user/create/", R"({"login_name":")" + name + R"(","device_id":")" + name + "\"}").body);
    };
    const UserData ana = user("Ana");
    const UserData ben = user("Ben");
    const UserData cy = user("Cy");
    user("Dan");
    ASSERT_EQ(send("/user/upgrade/", upgradeBody(ana.id, "ana@example.org", "secret-1")).status, 200);
    ASSERT_EQ(send("/user/upgrade/", upgradeBody(cy.id, "cy@example.org", "secret-1")).status, 200);

    // Three requests wait on their hashes while another request's write fails, which reads every
    // account again from the disk.
    passwords.hold();
    // std::launch::async is needed here: a deferred call would not run before get(), and waitFor
    // below would wait for it forever.
    auto login = std::async(std::launch::async, [&] {
        return send("/login/", toJson(LoginData {"ana@example.org", "secret-1"}));
    });
    auto upgrade = std::async(
        std::launch::async, [&] { return send("/user/upgrade/", upgradeBody(ben.id, "ben@example.org", "secret-2")); });
    auto change = std::async(std::launch::async, [&] {
        return send("/user/" + std::to_string(cy.id) + "/password/",
            toJson(PassChangeData {"cy@example.org", "secret-3", "secret-1"}));
    });
    // From here on the three requests are known to be inside their hash or check, so the failing
    // write falls in the middle of each of them.
    passwords.waitFor(3);
    {
        // BEGIN IMMEDIATE takes SQLite's write lock on a second connection, so the create cannot
        // write and gets 503. The rollback has to come before release, or the three waiting
        // requests would meet the same lock.
        SQLite::Database other(server.databasePath(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN IMMEDIATE");
        ASSERT_EQ(send("/user/create/", R"({"login_name":"Eve","device_id":"Eve"})").status, 503);
        other.exec("ROLLBACK");
    }
    passwords.release();

    const Response loggedIn = login.get();
    ASSERT_EQ(loggedIn.status, 200) << loggedIn.body;
    EXPECT_EQ(send("/user/" + std::to_string(ana.id) + "/login/",
                  "{\"session\":\"" + fromJson<UserData>(loggedIn.body).current_session + "\"}")
                  .status,
        200)
        << "the new session is Ana's";
    EXPECT_EQ(upgrade.get().status, 200);
    EXPECT_EQ(change.get().status, 200);
    // Logging in once more shows that each result landed on the right account: Ben's upgrade, Cy's
    // new password and Ana's unchanged one must each lead back to their own id.
    for (const auto& [email, password, id] : {std::tuple {"ben@example.org", "secret-2", ben.id},
             std::tuple {"cy@example.org", "secret-3", cy.id}, std::tuple {"ana@example.org", "secret-1", ana.id}}) {
        const Response again = send("/login/", toJson(LoginData {email, password}));
        EXPECT_EQ(again.status, 200) << email;
        EXPECT_EQ(fromJson<UserData>(again.body).id, id) << email;
    }
}

} // namespace
} // namespace vellomar::server::test
