// libFuzzer target for the request function. Each input is one or more requests:
//   a method byte, a clock step byte, the target up to '\n', then the body up to a NUL byte.
// A few games, users and seats are made first, and "$G", "$P" and "$U" in a target stand for
// their ids, so that the fuzzer reaches past the 410s.

#include "server/api/Api.h"
#include "server/api/Argon2Passwords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace vellomar::server;

struct World {
    Store store {":memory:"};
    Argon2Passwords passwords = Argon2Passwords::fastest();
    SeededRng rng {1};
    Millis now = 1'800'000'000'000;
    std::unique_ptr<Api> api;
    std::string game;
    std::string player;
    std::string user;

    World()
    {
        ApiConfig config;
        config.publicUrl = "https://fuzz.test";
        config.designerKey = "KEY";
        config.mailer = [](const std::string&, const std::string&, const std::string&) { return true; };
        api = std::make_unique<Api>(store, passwords, config, now);
        const Response made = send("POST", "/user/create/", R"({"login_name":"F","device_id":"d","device_type":2})");
        user = field(made.body, "\"id\":");
        const Response game1 = send("POST", "/game/create/",
            R"({"name":"Fuzz","card_count":6,"player_count":2,"include_creator":true,"pics_required":true,"descriptions":true,"creator":)"
                + user + "}");
        game = field(game1.body, "\"id\":");
        const Response seat = send("POST", "/game/" + game + "/join/", R"({"player_name":"F","user_id":)" + user + "}");
        player = field(seat.body, "\"id\":");
    }

    Response send(const std::string& method, const std::string& target, const std::string& body)
    {
        return api->handle(Request {method, target, body}, now, rng);
    }

    static std::string field(const std::string& json, const std::string& key)
    {
        const auto at = json.find(key);
        if (at == std::string::npos)
            return "0";
        const auto start = at + key.size();
        return json.substr(start, json.find_first_of(",}", start) - start);
    }

    std::string expand(std::string target) const
    {
        for (const auto& [mark, value] :
            {std::pair {std::string("$G"), game}, {std::string("$P"), player}, {std::string("$U"), user}})
            for (auto at = target.find(mark); at != std::string::npos; at = target.find(mark, at + value.size()))
                target.replace(at, mark.size(), value);
        return target;
    }
};

constexpr const char* kMethods[] = {"GET", "POST", "DELETE", "PUT"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World world; // one server for the whole run, as in production
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (input.size() >= 2) {
        const char* method = kMethods[static_cast<std::uint8_t>(input[0]) % 4];
        world.now += static_cast<std::uint8_t>(input[1]) * 500;
        input.remove_prefix(2);
        const auto newline = input.find('\n');
        const std::string target = world.expand(std::string(input.substr(0, newline)));
        input.remove_prefix(newline == std::string_view::npos ? input.size() : newline + 1);
        const auto end = input.find('\0');
        const std::string body(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        const Response response = world.send(method, target, body);
        if (response.status == 404 || response.status < 200 || response.status > 599)
            __builtin_trap(); // the client repeats a 404 for ever
    }
    return 0;
}
