/*
 * Defines plain records whose members all have a default, so a new one is never left with
 * indeterminate numbers. Behind each type a BOOST_DESCRIBE line repeats its members by name, and
 * code that walks a record generically sees just what is listed there. A member therefore has to
 * be added in both places, and renaming it changes the name such code works with. Small records
 * are nested in larger ones or gathered in list records that hold a single vector.
 */
#pragma once

// Account, social, card-back, local and statistics records.

#include "DataStructs/Enums.h"
#include "DataStructs/Types.h"

namespace vellomar {

/// The user's chip-shop state.
struct UserShop {
    std::int32_t id = 0;
    std::int32_t user = 0;
    std::int32_t chip_count = 0;

    // UserData holds a UserShop and defaults its own comparison, which works only as long as this
    // one exists.
    friend bool operator==(const UserShop&, const UserShop&) = default;
};
// The empty parentheses are the list of base classes; the members follow in the second pair.
BOOST_DESCRIBE_STRUCT(UserShop, (), (id, user, chip_count))

/// The user account. Holds the password and the session: never log it.
struct UserData {
    std::string current_session;
    std::int32_t id = 0;
    std::string login_name;
    std::string password;
    std::string email;
    std::int32_t tier = 0;
    bool active = false;
    std::string join_date;
    PhoneType device_type = PhoneType::NONE;
    std::string device_id;
    std::string friend_code;
    bool has_reviewed = false;
    UserShop usershop;
    bool canCreate = false;

    /// The code that others type to send this user a friend request.
    [[nodiscard]] const std::string& getFriendCode() const { return friend_code; }

    // Compares the session and the password too, so two copies of one account are unequal after a
    // new session.
    friend bool operator==(const UserData&, const UserData&) = default;
};
// The list includes current_session and password, so anything that writes out a whole described
// record writes these as well.
BOOST_DESCRIBE_STRUCT(UserData, (),
    (current_session, id, login_name, password, email, tier, active, join_date, device_type, device_id, friend_code,
        has_reviewed, usershop, canCreate))

/// Body of creating and updating the server user for push registration.
struct CreateUser {
    std::string login_name;
    std::string password;
    std::string email;
    std::int32_t tier = 0;
    bool active = false;
    std::string join_date;
    PhoneType device_type = PhoneType::NONE;
    std::string device_id;
    std::string sponsor_username;
    std::string sponsor_password;
};
BOOST_DESCRIBE_STRUCT(CreateUser, (),
    (login_name, password, email, tier, active, join_date, device_type, device_id, sponsor_username, sponsor_password))

struct LoginData {
    std::string email;
    std::string password;
};
// The login goes by e-mail address; this record has no login_name or device_id.
BOOST_DESCRIBE_STRUCT(LoginData, (), (email, password))

struct PassChangeData {
    std::string email;
    std::string password;
    std::string old_password;
};
BOOST_DESCRIBE_STRUCT(PassChangeData, (), (email, password, old_password))

/// Body of turning a device account into an e-mail account.
struct UpgradeData {
    std::int32_t user = 0;
    std::string email;
    std::string password;
};
BOOST_DESCRIBE_STRUCT(UpgradeData, (), (user, email, password))

/// The back-up copy of the login, kept in its own local file.
struct BackupUser {
    std::int32_t id = 0;
    std::string email;
    std::string password;

    // Equal only if the password matches as well, so a changed password makes the back-up differ
    // from the login.
    friend bool operator==(const BackupUser&, const BackupUser&) = default;
};
BOOST_DESCRIBE_STRUCT(BackupUser, (), (id, email, password))

struct UserSettings {
    std::string login_name;
    std::int32_t theme = 0; ///< 0 stone, 1 cartoon, 2 wood, 3 sci-fi
    bool soundEffects = false;
    bool repeatGame = false;
    bool hideImageTutorial = false;

    friend bool operator==(const UserSettings&, const UserSettings&) = default;
};
BOOST_DESCRIBE_STRUCT(UserSettings, (), (login_name, theme, soundEffects, repeatGame, hideImageTutorial))

/// A chip-shop purchase. Holds the session: never log it.
struct ShopPurchase {
    std::string session;
    std::int32_t cost = 0;
    std::int32_t purchase_num = 0;
};
BOOST_DESCRIBE_STRUCT(ShopPurchase, (), (session, cost, purchase_num))

/// The shop's items; the number is sent as `ShopPurchase::purchase_num`.
enum class ItemID : std::int32_t {
    // The numbers are written out because they leave the program in a purchase. Moving or
    // renumbering an entry would make an old number buy a different item, so a new one takes the
    // next free number, 13.
    Chips = 0,
    NoAd = 1,
    TeleportFlip = 2,
    CrumbleFlip = 3,
    VaporizeFlip = 4,
    SplodeMatch = 5,
    SparklerMatch = 6,
    AscendMatch = 7,
    AuroraMatch = 8,
    TornadoMatch = 9,
    AbductedMatch = 10,
    CartoonTheme = 11,
    ScifiTheme = 12,
};
// An enumerator missing from this list still compiles, but code that looks items up through the
// description will not find it.
BOOST_DESCRIBE_ENUM(ItemID, Chips, NoAd, TeleportFlip, CrumbleFlip, VaporizeFlip, SplodeMatch, SparklerMatch,
    AscendMatch, AuroraMatch, TornadoMatch, AbductedMatch, CartoonTheme, ScifiTheme)

enum class ItemType : std::int32_t { AddOn = 0, Theme = 1, MatchAnim = 2, FlipAnim = 3 };
BOOST_DESCRIBE_ENUM(ItemType, AddOn, Theme, MatchAnim, FlipAnim)

// Social records

struct Friend {
    std::int32_t id = 0;
    std::string ref_id;
    std::string login_name;
    std::string friend_code;
    std::string nickname;

    friend bool operator==(const Friend&, const Friend&) = default;
};
BOOST_DESCRIBE_STRUCT(Friend, (), (id, ref_id, login_name, friend_code, nickname))

struct FriendListData {
    // Holds full Friend records; the similarly named FriendList further down holds only nicknames.
    std::vector<Friend> friends;
};
BOOST_DESCRIBE_STRUCT(FriendListData, (), (friends))

struct FriendRequest {
    std::int32_t id = 0;
    std::int32_t friendee = 0;
    std::int32_t friender = 0;
    // Both flags start as false, so accepted alone cannot tell an open request from a refused one;
    // it has to be read together with processed.
    bool processed = false;
    bool accepted = false;
    // Date and time are kept as two texts, empty by default, unlike the DateTime used in the
    // statistics.
    std::string send_date;
    std::string send_time;
};
BOOST_DESCRIBE_STRUCT(FriendRequest, (), (id, friendee, friender, processed, accepted, send_date, send_time))

struct FriendRequests {
    std::vector<FriendRequest> friendRequests;
};
BOOST_DESCRIBE_STRUCT(FriendRequests, (), (friendRequests))

struct FriendInvite {
    std::int32_t sender = 0;
    std::string friend_code;
};
BOOST_DESCRIBE_STRUCT(FriendInvite, (), (sender, friend_code))

struct FriendInviteOther {
    std::string my_code;
    std::string their_code;
};
// Names both sides by friend code, whereas FriendInvite pairs a numeric sender with one code and
// FriendInviteMult pairs a numeric sender with a list of ids.
BOOST_DESCRIBE_STRUCT(FriendInviteOther, (), (my_code, their_code))

struct FriendInviteMult {
    std::int32_t sender_id = 0;
    std::vector<std::int32_t> id_list;
};
BOOST_DESCRIBE_STRUCT(FriendInviteMult, (), (sender_id, id_list))

struct Unfriend {
    std::int32_t user = 0;
    std::int32_t enemy = 0;
};
BOOST_DESCRIBE_STRUCT(Unfriend, (), (user, enemy))

struct FriendNickname {
    std::int32_t id = 0;
    std::string friend_code;
    // Spelled with a capital N, unlike Friend::nickname. The described names therefore differ, and
    // code that matches members by name will not pair the two.
    std::string nickName;

    friend bool operator==(const FriendNickname&, const FriendNickname&) = default;
};
BOOST_DESCRIBE_STRUCT(FriendNickname, (), (id, friend_code, nickName))

/// The local nickname file.
struct FriendList {
    std::vector<FriendNickname> list;

    // Vectors compare element by element in order, so the same nicknames in another order count as
    // a different list.
    friend bool operator==(const FriendList&, const FriendList&) = default;
};
BOOST_DESCRIBE_STRUCT(FriendList, (), (list))

/// One address-book contact; memory only.
struct Contact {
    std::int32_t id = 0;
    std::string firstName;
    std::string lastName;
    std::string friend_code;
    bool selected = false;
    std::vector<std::string> phoneList;
    std::vector<std::string> emailList;
};
// Described like the other records although it is kept in memory only, so the phone numbers and
// e-mail addresses are visible to generic code too.
BOOST_DESCRIBE_STRUCT(Contact, (), (id, firstName, lastName, friend_code, selected, phoneList, emailList))

// Card-back styles

struct StyleLink {
    std::int32_t id = 0;
    std::string style; ///< absolute download address
};
BOOST_DESCRIBE_STRUCT(StyleLink, (), (id, style))

struct StyleLinkList {
    std::vector<StyleLink> styleLinks;
};
BOOST_DESCRIBE_STRUCT(StyleLinkList, (), (styleLinks))

struct CardStyle {
    std::string name;
    Bytes picture; ///< JPEG
};
BOOST_DESCRIBE_STRUCT(CardStyle, (), (name, picture))

// Local records

struct LastLoc {
    // Single precision: for a longitude between 128 and 180 degrees neighbouring values lie
    // 1/65,536 of a degree apart, about 0.000015.
    float lat = 0;
    float lon = 0;

    LastLoc() = default; // for the readers; callers use the (latitude, longitude) form
    // Declaring this constructor takes away the implicit default one, which is why that is spelled
    // out above. Both arguments are floats, so the compiler cannot notice a swapped pair: latitude
    // comes first.
    LastLoc(float latitude, float longitude)
        : lat(latitude)
        , lon(longitude)
    {
    }

    // An exact comparison without tolerance: two readings of one place that differ in the last
    // digit are unequal, and a NaN is unequal even to itself.
    friend bool operator==(const LastLoc&, const LastLoc&) = default;
};
BOOST_DESCRIBE_STRUCT(LastLoc, (), (lat, lon))

/// One entry of the saved-picture-set index.
struct ImagesPreset {
    std::string guid; ///< the set's file name, a GUID in its 36-character form
    Bytes thumb; ///< JPEG of the thumbnail strip
    std::string description;

    // Covers the thumbnail and the description as well, so two entries with the same guid can
    // still be unequal.
    friend bool operator==(const ImagesPreset&, const ImagesPreset&) = default;
};
BOOST_DESCRIBE_STRUCT(ImagesPreset, (), (guid, thumb, description))

struct ImagesPresets {
    std::vector<ImagesPreset> presets;

    friend bool operator==(const ImagesPresets&, const ImagesPresets&) = default;
};
BOOST_DESCRIBE_STRUCT(ImagesPresets, (), (presets))

// Statistics

/// One finished game in the local statistics.
struct GameStats {
    std::string name;
    std::int32_t cardCount = 0;
    std::int32_t playerCount = 0;
    std::int32_t teamCount = 0;
    bool didWin = false;
    std::int32_t matchesMade = 0;
    std::int32_t matchesMadeWithCaptions = 0;
    std::int32_t captionsCorrect = 0;
    bool images = false;
    DateTime dateTime;
    bool withFriends = false;
    bool isPrivate = false;
    std::int32_t score = 0;
    std::int32_t turns = 0;
    std::int32_t pictureCount = 0;

    // The record has no id of its own, so two games that agree in every member, dateTime included,
    // cannot be told apart.
    friend bool operator==(const GameStats&, const GameStats&) = default;
};
BOOST_DESCRIBE_STRUCT(GameStats, (),
    (name, cardCount, playerCount, teamCount, didWin, matchesMade, matchesMadeWithCaptions, captionsCorrect, images,
        dateTime, withFriends, isPrivate, score, turns, pictureCount))

struct UserStats {
    DateTime lastReset;
    std::vector<GameStats> games;

    // The order of the games counts, as does lastReset: equal games after a different reset make
    // unequal statistics.
    friend bool operator==(const UserStats&, const UserStats&) = default;
};
BOOST_DESCRIBE_STRUCT(UserStats, (), (lastReset, games))

} // namespace vellomar
