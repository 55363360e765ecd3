// Pictures of games and card backs: upload, lists, downloads, reports.

#include "DataStructs/TextLimits.h"
#include "server/api/Routes.h"
#include "server/rules/Match.h"

#include <algorithm>
#include <sodium.h>

namespace vellomar::server {

namespace {

// The cap counts the pictures of every seat and the game's own together. Pictures beyond it are
// skipped without an error, so an upload can succeed with only part of its list stored.
constexpr std::size_t kMaxPicturesPerGame = 112;

struct ReportBody {
    std::int32_t user_id = 0;
};
// Boost.Describe exposes the member under its C++ name, so renaming the field also changes the
// name that reflection sees.
BOOST_DESCRIBE_STRUCT(ReportBody, (), (user_id))

bool isJpeg(const Bytes& bytes)
{
    // The size test comes first, so an empty or short body is refused without reading past its
    // end. Only the opening bytes are compared; the image is not decoded.
    return bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// Hashes the caption and then the image bytes with BLAKE2b into 32 hex digits. The same image
// under another caption therefore gives another digest and counts as a different picture in
// storePictures.
std::string digestOf(const Picture& picture)
{
    crypto_generichash_state state;
    // No key is used. The length of 16 given here must match the size handed to
    // crypto_generichash_final.
    crypto_generichash_init(&state, nullptr, 0, 16);
    crypto_generichash_update(
        &state, reinterpret_cast<const unsigned char*>(picture.description.data()), picture.description.size());
    crypto_generichash_update(&state, picture.picture.data(), picture.picture.size());
    unsigned char digest[16];
    crypto_generichash_final(&state, digest, sizeof digest);
    std::string text;
    static constexpr char kDigits[] = "0123456789abcdef";
    for (const unsigned char byte : digest) {
        // The high half goes first: 0xA7 gives 10 and then 7, written as "a7".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 15]);
    }
    return text;
}

/// The token of a download address: what follows the folder, without ".jpg".
std::string tokenOf(const RouteContext& context)
{
    // Traced on "/x/ab12.jpg/?v=2": without the query it is "/x/ab12.jpg/", without the end slash
    // "/x/ab12.jpg", after the last slash "ab12.jpg", and the result is "ab12".
    std::string_view path = context.request.target;
    // The query goes first, since a slash inside it would mislead the search for the last folder.
    // Without a '?', find gives npos and the whole path is kept.
    path = path.substr(0, path.find('?'));
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    // With no slash left, rfind gives npos and adding 1 wraps to 0, so the whole text is taken.
    path = path.substr(path.rfind('/') + 1);
    if (path.ends_with(".jpg"))
        path.remove_suffix(4);
    return std::string(path);
}

Response jpeg(Bytes bytes)
{
    // The body is a string used as a byte container; copying by iterators keeps zero bytes inside
    // the image.
    return Response {200, std::string(bytes.begin(), bytes.end()), "image/jpeg"};
}

} // namespace

Response Routes::storePictures(
    RouteContext& context, ServerGame& g, std::int32_t seatId, const std::vector<Picture>& pictures)
{
    // The whole list is checked before anything is stored, so one bad picture refuses the upload
    // and leaves the game as it was.
    for (const Picture& picture : pictures) {
        if (!isJpeg(picture.picture))
            return reply::malformed("Pictures must be JPEG.");
        if (std::ssize(picture.picture) > config(context).maxPictureBytes)
            return reply::error(413, "A picture is larger than the server takes.");
        if (textLength(picture.description) > kTextLimits.caption)
            return reply::malformed("A caption has at most " + std::to_string(kTextLimits.caption) + " characters.");
    }
    // May be null, for instance when the pictures belong to no seat, so each use below tests it.
    Seat* seat = rules::findSeat(g, seatId);
    // Pictures that come after the deal are not used; the upload still succeeds.
    if (!g.grid.empty() || g.phase != Phase::Waiting) {
        // Only the first late upload sets the flag and marks the game changed; pics_uploaded stays
        // as it is, because nothing was stored.
        if (seat && !seat->data.uploaded) {
            seat->data.uploaded = true;
            changed(context, g);
        }
        return reply::ok();
    }
    std::int32_t added = 0;
    for (const Picture& picture : pictures) {
        const std::string digest = digestOf(picture);
        // Duplicates are judged per seat, so two players may bring the same picture. Each stored
        // picture joins g.pictures at once, so a list of A, A, B stores two and added ends at 2.
        const bool known = std::ranges::any_of(
            g.pictures, [&](const PictureInfo& info) { return info.player == seatId && info.digest == digest; });
        if (known || g.pictures.size() >= kMaxPicturesPerGame)
            continue;
        // The game keeps only this description of the picture. The image bytes go into
        // context.changes under the same id and token.
        PictureInfo info {freshPictureId(context), seatId, picture.description, context.rng.token(), digest};
        g.pictures.push_back(info);
        context.changes.pictures.push_back(StoredPicture {info.id, g.game.id, info.token, picture.picture});
        ++added;
    }
    if (seat) {
        // Set even when every picture was a duplicate or over the cap; only the count tells how
        // many were new.
        seat->data.uploaded = true;
        seat->data.pics_uploaded += added;
    }
    changed(context, g);
    return reply::ok();
}

Response Routes::uploadPictures(RouteContext& context)
{
    const auto upload = body<Pictures>(context);
    if (!upload)
        return reply::malformed("The body is not a list of pictures.");
    ServerGame* g = game(context, upload->game);
    if (!g)
        return reply::notFound();
    // Player 0 means the game's own pictures and needs no seat. Any other id must name a seat that
    // has not been removed.
    if (upload->player_id != 0) {
        const Seat* seat = rules::findSeat(*g, upload->player_id);
        if (!seat || seat->removed)
            return reply::notFound();
    }
    return storePictures(context, *g, upload->player_id, upload->pictures);
}

Response Routes::uploadPicture(RouteContext& context)
{
    const auto picture = body<Picture>(context);
    if (!picture)
        return reply::malformed("The body is not a picture.");
    std::int64_t gameId = 0;
    try {
        // The game id comes as text here. stoll throws both for text that is no number and for one
        // that does not fit, and both end in the same refusal.
        gameId = std::stoll(picture->game);
    } catch (const std::exception&) {
        return reply::malformed("game must be a game id.");
    }
    ServerGame* g = game(context, gameId);
    if (!g)
        return reply::notFound();
    return storePictures(context, *g, 0, {*picture});
}

Response Routes::pictureLinks(RouteContext& context)
{
    ServerGame* g = game(context, context.args[0]);
    if (!g)
        return reply::notFound();
    std::vector<PictureLink> links;
    // Links follow the order in which the pictures were stored and carry an address made from the
    // token, not the image itself.
    for (const PictureInfo& info : g->pictures) {
        PictureLink link;
        link.id = info.id;
        link.game = g->game.id;
        link.description = info.caption;
        link.picture = pictureUrl(context, info.token);
        links.push_back(link);
    }
    return reply::list(links);
}

Response Routes::servePicture(RouteContext& context)
{
    // The token alone finds the image; no game is looked up, so the address works without naming
    // one.
    if (auto bytes = store(context).picture(tokenOf(context)))
        return jpeg(std::move(*bytes));
    return reply::notFound();
}

Response Routes::serveStyle(RouteContext& context)
{
    if (auto bytes = store(context).style(tokenOf(context)))
        return jpeg(std::move(*bytes));
    return reply::notFound();
}

Response Routes::reportPicture(RouteContext& context)
{
    const auto report = body<ReportBody>(context);
    if (!report)
        return reply::malformed("The body is not a report.");
    const auto pictureId = static_cast<std::int32_t>(context.args[0]);
    // Picture ids are searched across all games, and a report on an id that no game holds is
    // refused.
    const bool known = std::ranges::any_of(games(context), [&](const auto& entry) {
        return std::ranges::any_of(
            entry.second.pictures, [&](const PictureInfo& info) { return info.id == pictureId; });
    });
    if (!known)
        return reply::notFound();
    // The report is only recorded among the changes; the picture and its game stay untouched.
    context.changes.reports.emplace_back(pictureId, report->user_id);
    return reply::ok();
}

Response Routes::userStyles(RouteContext& context)
{
    const Account* owner = account(context, context.args[0]);
    if (!owner)
        return reply::notFound();
    std::vector<StyleLink> links;
    // Styles are keyed by their own id, so finding an owner's styles means walking through all of
    // them.
    for (const auto& [id, style] : styles(context))
        if (style.owner == owner->id)
            links.push_back(StyleLink {style.id, styleUrl(context, style.token)});
    return reply::list(links);
}

Response Routes::styleLink(RouteContext& context)
{
    const auto found = styles(context).find(static_cast<std::int32_t>(context.args[0]));
    if (found == styles(context).end())
        return reply::notFound();
    return reply::record(StyleLink {found->second.id, styleUrl(context, found->second.token)});
}

Response Routes::saveStyle(RouteContext& context)
{
    const std::string& key = config(context).designerKey;
    const std::string given = context.query.contains("session") ? context.query.at("session") : std::string();
    // An empty configured key refuses everyone. The lengths must be equal before sodium_memcmp
    // runs, as it reads key.size() bytes from both sides; it compares in constant time.
    const bool allowed
        = !key.empty() && given.size() == key.size() && sodium_memcmp(given.data(), key.data(), key.size()) == 0;
    if (!allowed)
        return reply::error(403, "The designer's access value is missing or wrong.");
    const auto owned = context.query.find("ID");
    if (owned == context.query.end())
        return reply::malformed("The query must name the back's owner as ID.");
    std::int64_t ownerId = 0;
    try {
        ownerId = std::stoll(owned->second);
    } catch (const std::exception&) {
        return reply::malformed("ID must be a user id.");
    }
    const Account* owner = account(context, ownerId);
    if (!owner)
        return reply::notFound();
    const auto style = body<CardStyle>(context);
    if (!style)
        return reply::malformed("The body is not a card style.");
    if (!isJpeg(style->picture))
        return reply::malformed("A card back must be JPEG.");
    if (std::ssize(style->picture) > config(context).maxPictureBytes)
        return reply::error(413, "The card back is larger than the server takes.");
    // Draws again until the id is free, since assigning to a used id would overwrite another
    // style.
    std::int32_t id = context.rng.id();
    while (styles(context).contains(id))
        id = context.rng.id();
    StyleInfo info {id, owner->id, style->name, context.rng.token()};
    // The map serves later requests from memory, while the entry in changes also carries the
    // image, which StyleInfo does not hold.
    styles(context)[id] = info;
    context.changes.styles.push_back(StoredStyle {info, style->picture});
    return reply::record(StyleLink {id, styleUrl(context, info.token)});
}

} // namespace vellomar::server
