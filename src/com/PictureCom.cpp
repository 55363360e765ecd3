/*
 * Uploads pictures, downloads them and fills the session's card-back tables. Downloads meet in
 * getPicture, which decodes the bytes under kCaps, calls back once and throws ComFailure when it
 * fails. The methods that await it catch that exception, so one bad picture does not end a set or
 * a card-back load; loadPictures instead hands the downloads to a component and waits on a shared
 * tally. The session is shared state: addPictures2 reads the game and player from it, and the
 * card-back loads write images to it.
 */
#include "com/PictureCom.h"

#include "com/Log.h"
#include "engine/Component.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrl>

namespace vellomar {

namespace {

constexpr Seconds kSetCheck {0.1};
constexpr int kRandomBacks = 32;
constexpr int kFirstBuiltInBack = -18;
constexpr int kLastBuiltInBack = -50;

bool isWebAddress(const std::string& address)
{
    const QUrl url(QString::fromStdString(address));
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace

PictureCom::PictureCom(RequestFrame& frame, Session& session, const std::string& serverURL)
    : m_frame(frame)
    , m_session(session)
    , m_pictureURL(serverURL + "/game/picture/")
    , m_picturesURL(serverURL + "/game/pictures/")
    , m_cardStyleSaveURL(serverURL + "/style/save/")
    , m_cardStyleURL(serverURL + "/style/")
{
}

QImage PictureCom::decodePicture(std::string_view bytes)
{
    if (bytes.size() > kCaps.bytes)
        return {};
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header's size is checked before anything is decoded.
    const QSize size = reader.size();
    // Both sides may be within the cap while the area is not: 8192 x 2048 is exactly 16777216
    // pixels and passes, 8192 x 2049 is 16785408 and gives a null image. A picture whose size the
    // reader cannot tell is refused too, since size() is then invalid.
    if (!size.isValid() || size.width() > kCaps.side || size.height() > kCaps.side
        || std::int64_t(size.width()) * size.height() > kCaps.pixels)
        return {};
    return reader.read();
}

Task PictureCom::addPictures2(std::vector<Picture> pictures, Callback runWhenDone, Dialog* connectionWarning)
{
    if (pictures.empty())
        return m_frame.noRequest(
            [runWhenDone] {
                if (runWhenDone)
                    runWhenDone("confirmZero", true);
            },
            false);
    // Game and player are read once, here, so a repeated upload sends the same JSON even if the
    // session has changed meanwhile. A missing one is sent as 0.
    const Pictures upload {.game = m_session.game ? m_session.game->id : 0,
        .player_id = m_session.pd ? m_session.pd->id : 0,
        .pictures = std::move(pictures)};
    return m_frame.run({.warning = "DeleteGame",
                           .request = always(form::post(m_picturesURL, toJson(upload))),
                           .done = standard(std::move(runWhenDone)),
                           .failOnError = false},
        connectionWarning);
}

Task PictureCom::getPicture(PictureLink link, PictureCallback runWhenDone, Dialog* connectionWarning)
{
    if (!isWebAddress(link.picture))
        return refuse(std::move(link), std::move(runWhenDone));
    HttpRequest request {
        .method = "GET", .url = link.picture, .headers = {{"Accept", "image/*"}}, .maxBytes = kCaps.bytes};
    // Calls runWhenDone once in each of the three outcomes, which is what lets loadPictures count
    // downloads by their callbacks.
    auto done = [runWhenDone, link](const Answer& answer) {
        if (answer.error) {
            qCInfo(lcCom) << "HTTP error";
            if (runWhenDone)
                runWhenDone({}, 0, answer.text, true);
            return;
        }
        const QImage texture = decodePicture(answer.text);
        if (texture.isNull()) {
            if (runWhenDone)
                runWhenDone({}, 0, "the picture does not decode", true);
            // An answer whose bytes do not decode carries no error flag, so run() would not throw
            // by itself. Throwing here makes it fail like an HTTP error for a caller that awaits
            // the task.
            throw ComFailure(link.picture + " Error: the picture does not decode");
        }
        if (runWhenDone)
            runWhenDone(texture, link.id, "", false);
    };
    return m_frame.run({.warning = "DeleteGame",
                           .request = always(std::move(request)),
                           .notFoundTries = kNotFoundTries,
                           .done = std::move(done),
                           .failureText = [address = link.picture](
                                              const Answer& answer) { return address + " Error: " + answer.text; },
                           .trailingFrame = true},
        connectionWarning);
}

Task PictureCom::refuse(PictureLink link, PictureCallback runWhenDone)
{
    if (runWhenDone)
        runWhenDone({}, 0, "not an http(s) address", true);
    throw ComFailure(link.picture + " Error: not an http(s) address");
    // Never reached, yet it makes the function a coroutine, so that the exception travels through
    // the returned Task. A plain function would throw straight at the caller of getPicture, before
    // there is a Task to await.
    co_return;
}

Task PictureCom::loadPictures(
    PictureLinkList linkList, PictureSetCallback runWhenDone, Component& component, Dialog* connectionWarning)
{
    // Each load has its own tally, so that a download of an earlier load cannot count here.
    auto set = std::make_shared<PictureSet>();
    m_set = set;
    // Must be set before the first download starts, since each arrival lowers it. The captions are
    // stored up front as well, so a picture that fails still has its caption.
    set->picCount = static_cast<int>(linkList.picLinks.size());
    for (const PictureLink& link : linkList.picLinks)
        set->pictureCaptions[link.id] = link.description;
    const QPointer<Component> owner(&component);
    for (const PictureLink& link : linkList.picLinks) {
        PictureCallback arrived = [set](const QImage& texture, int id, const std::string& errorText, bool error) {
            if (error) {
                qCWarning(lcCom).noquote() << QString::fromStdString(errorText);
            } else {
                qCDebug(lcCom) << "Got picture" << id;
                // When two links share an id, the first picture to arrive stays, while the caption
                // loop above keeps the last caption.
                set->pictures.try_emplace(id, texture);
            }
            // Counts failures too, or the wait below would not end. Three links with distinct ids
            // and one failure go from 3 to 0 and leave two pictures and three captions.
            --set->picCount;
            return true;
        };
        if (owner)
            owner->run(getPicture(link, std::move(arrived), connectionWarning));
        co_await m_frame.nextFrame();
    }
    // An empty list skips this loop and calls back with two empty maps.
    while (set->picCount > 0)
        co_await m_frame.wait(kSetCheck);
    if (runWhenDone)
        runWhenDone(set->pictures, set->pictureCaptions);
    co_await m_frame.nextFrame();
}

Task PictureCom::getSponsorCardStyles(int userId, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "DeleteGame",
                           .request = always(form::get(m_cardStyleURL + id(userId) + "/all/")),
                           .check = parsesWrapped<StyleLinkList>("styleLinks"),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task PictureCom::loadCardBack(std::optional<PlayerData> player, DoneCallback doneLoading, Dialog* connectionWarning)
{
    const std::string address = player ? player->card_back_url : "";
    qCInfo(lcCom).noquote() << "Loading card back ad" << QString::fromStdString(address);
    if (address.empty()) {
        // A random value of 0.25 makes r 8, which picks the ninth table entry in iteration order.
        // When the table has no entry at r, the session keeps the card back it has, and
        // doneLoading is called all the same.
        const auto r = static_cast<std::size_t>(m_frame.engine().random().value() * float(kRandomBacks));
        if (r < m_session.cardStyleSprites.size())
            m_session.cardBack = std::next(m_session.cardStyleSprites.begin(), static_cast<std::ptrdiff_t>(r))->second;
        if (doneLoading)
            doneLoading();
        co_return;
    }
    PictureLink link;
    link.id = 1;
    link.game = player->game;
    link.picture = address;
    PictureCallback loaded = [this](const QImage& texture, int, const std::string& errorText, bool error) {
        if (error) {
            qCWarning(lcCom).noquote() << "Error loading card back ad:" << QString::fromStdString(errorText)
                                       << m_session.cardStyles.size();
        } else {
            qCInfo(lcCom) << "Got card back ad in texture";
            m_session.cardBack = texture;
        }
        return true;
    };
    try {
        // getPicture throws after it has called back. Uncaught, the exception would end this
        // coroutine before it reaches doneLoading.
        co_await getPicture(link, loaded, connectionWarning);
    } catch (const std::exception&) {
        // Reported by the callback; the table keeps its card back.
    }
    co_await m_frame.nextFrame();
    if (doneLoading)
        doneLoading();
}

void PictureCom::addTextureAndSprite(int id, const QImage& texture)
{
    // An id already in a table keeps its image. The two tables are tested apart, so an id found in
    // just one of them is added to the other.
    if (!m_session.cardStyles.contains(id))
        m_session.cardStyles.insertOrAssign(id, texture);
    if (!m_session.cardStyleSprites.contains(id))
        m_session.cardStyleSprites.insertOrAssign(id, texture);
}

Task PictureCom::addPicture(Picture picture, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "DeleteGame",
                           .request = always(form::post(m_pictureURL, toJson(picture))),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task PictureCom::addPictures(std::vector<Picture> pictures, Callback runWhenDone, Dialog* connectionWarning)
{
    m_hasError = false;
    Callback saved = [this](const std::string& answer, bool error) {
        m_hasError = error;
        if (error)
            qCWarning(lcCom).noquote() << QString::fromStdString(answer);
        return true;
    };
    for (Picture& picture : pictures) {
        try {
            // If the second of four pictures fails, the first stays uploaded, the third and fourth
            // are not sent, and the caller gets one error at the end. An empty list reports
            // success.
            co_await addPicture(std::move(picture), saved, connectionWarning);
        } catch (const ComFailure&) {
            // Recorded by the callback.
        }
        if (m_hasError)
            break;
    }
    if (runWhenDone)
        m_hasError ? runWhenDone("Errors saving pictures", true) : runWhenDone("", false);
}

Task PictureCom::loadPicturesSequentially(
    PictureLinkList linkList, PictureSetCallback runWhenDone, Dialog* connectionWarning)
{
    auto set = std::make_shared<PictureSet>();
    m_set = set;
    for (const PictureLink& link : linkList.picLinks) {
        set->pictureCaptions[link.id] = link.description;
        PictureCallback arrived = [set](const QImage& texture, int id, const std::string&, bool error) {
            if (!error)
                set->pictures.try_emplace(id, texture);
            return true;
        };
        try {
            // Awaited one at a time, so no tally of outstanding downloads is needed. A failure is
            // logged and the next link follows.
            co_await getPicture(link, arrived, connectionWarning);
        } catch (const ComFailure& failure) {
            qCWarning(lcCom) << failure.what();
        }
    }
    if (runWhenDone)
        runWhenDone(set->pictures, set->pictureCaptions);
}

Task PictureCom::addCardStyle(CardStyle style, Callback runWhenDone, Dialog* connectionWarning)
{
    return m_frame.run({.warning = "DeleteGame",
                           .request = always(form::post(m_cardStyleSaveURL, toJson(style))),
                           .done = standard(std::move(runWhenDone))},
        connectionWarning);
}

Task PictureCom::getCardStyle(
    int id, std::function<bool(const StyleLink&, int, const std::string&, bool)> runWhenDone, Dialog* connectionWarning)
{
    auto done = [runWhenDone = std::move(runWhenDone), id](const Answer& answer) {
        if (!runWhenDone)
            return;
        // fromJson can rely on the text below: the check has already parsed it as a StyleLink, and
        // an unreadable answer takes the error branch.
        if (answer.error)
            runWhenDone(StyleLink {}, id, answer.text, true);
        else
            runWhenDone(fromJson<StyleLink>(answer.text), id, "", false);
    };
    return m_frame.run({.warning = "DeleteGame",
                           .request = always(form::get(m_cardStyleURL + vellomar::id(id) + "/")),
                           .check = parses<StyleLink>(),
                           .done = std::move(done),
                           .failOnError = false},
        connectionWarning);
}

Task PictureCom::loadCardStyles(Callback runWhenDone, Dialog* connectionWarning)
{
    for (int styleId = kFirstBuiltInBack; styleId >= kLastBuiltInBack; --styleId) {
        if (m_session.cardStyles.contains(styleId))
            continue;
        std::optional<StyleLink> found;
        // Capturing `found` by reference works because getCardStyle is awaited before `found`
        // leaves its scope. It starts empty in each round, so a style that failed cannot pick up
        // the link of the one before.
        std::function<bool(const StyleLink&, int, const std::string&, bool)> gotLink
            = [&found](const StyleLink& style, int, const std::string&, bool error) {
                  if (!error)
                      found = style;
                  return true;
              };
        co_await getCardStyle(styleId, gotLink, connectionWarning);
        if (!found)
            continue;
        const PictureLink link(*found);
        PictureCallback gotPicture = [this](const QImage& texture, int pictureId, const std::string&, bool error) {
            if (!error)
                addTextureAndSprite(pictureId, texture);
            return true;
        };
        try {
            co_await getPicture(link, gotPicture, connectionWarning);
        } catch (const ComFailure& failure) {
            qCWarning(lcCom) << failure.what();
        }
    }
    // Failures of single card backs are not passed on to the callback. An id still missing from
    // cardStyles is tried again by the next call.
    if (runWhenDone)
        runWhenDone("", false);
}

} // namespace vellomar
