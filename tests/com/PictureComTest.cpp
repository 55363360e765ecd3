/*
 * Drives the picture operations against scripted HTTP answers: a test starts a task, hands in
 * answers with http.answer, lets time pass with frames or advance, and then checks what the
 * callback recorded or what the session holds. A task kept in a local variable can be asked for
 * done, failed and error afterwards; one given to screen->run is judged by its effects. Answers go
 * to the waiting requests in the order these were started, so the order of calls in a test
 * matters.
 */
#include "ComFixture.h"

#include <QBuffer>

namespace vellomar::testing {
namespace {

// Encodes a real PNG in memory, so the code under test has to decode it as it would a download.
// The buffer writes into bytes, which is declared first and so outlives it.
std::string png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

PictureLink link(int id, std::string address, std::string caption = {})
{
    PictureLink made;
    made.id = id;
    made.description = std::move(caption);
    made.picture = std::move(address);
    return made;
}

struct Got {
    QImage texture;
    int id = 0;
    std::string errorText;
    bool error = false;
};

struct PictureComTest : ComTest {
    std::vector<Got> got;
    // The lambda keeps this, so the fixture must outlive the tasks that hold it. It appends on
    // each call, which lets a test catch a second callback by the size of got.
    PictureCallback record()
    {
        return [this](const QImage& texture, int id, const std::string& errorText, bool error) {
            got.push_back({texture, id, errorText, error});
            return true;
        };
    }
};

TEST_F(PictureComTest, APictureArrivesAsATexture)
{
    Task download = pictures.getPicture(link(4, "https://cdn.test/4.png"), record(), &warning);
    http.answer(200, png(52, 84));
    frames(2);
    ASSERT_EQ(got.size(), 1U);
    EXPECT_FALSE(got[0].error);
    EXPECT_EQ(got[0].id, 4);
    EXPECT_EQ(got[0].texture.size(), QSize(52, 84));
    EXPECT_TRUE(download.done() && !download.failed());
    EXPECT_EQ(http.last().maxBytes, PictureCom::kCaps.bytes);
}

TEST_F(PictureComTest, APictureStillMissingAfterThreeTriesHasFailed)
{
    Task download = pictures.getPicture(link(4, "https://cdn.test/4.png"), record(), &warning);
    // Each 404 is followed by 2.6 s, enough for the next try to go out. The third round waits as
    // long, so a count of 3 also shows that no fourth try follows.
    for (int attempt = 0; attempt < 3; ++attempt) {
        http.answer(404, "gone");
        advance(2.6s);
    }
    EXPECT_EQ(http.count(), 3U);
    ASSERT_EQ(got.size(), 1U);
    EXPECT_TRUE(got[0].error);
    EXPECT_TRUE(got[0].texture.isNull());
    EXPECT_TRUE(download.failed());
    EXPECT_EQ(describeFailure(download.error()), "https://cdn.test/4.png Error: gone");
}

TEST_F(PictureComTest, WhatIsNotAPictureWithinTheCapsHasFailed)
{
    struct Case {
        const char* what;
        std::string address;
        std::string answer;
        std::size_t requests;
    };
    // The last column is the number of requests expected: an address that is not fetched must fail
    // with 0, before anything is sent. The second picture is one pixel too wide and one pixel
    // high, so it decodes well and fails by its width alone.
    const std::vector<Case> cases {
        {"bytes that do not decode", "https://cdn.test/a.png", "<html>not found</html>", 1},
        {"wider than the cap", "https://cdn.test/b.png", png(PictureCom::kCaps.side + 1, 1), 1},
        {"a local file", "file:///etc/passwd", "", 0},
        {"no address", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        got.clear();
        http.clear();
        Task download = pictures.getPicture(link(4, c.address), record(), &warning);
        if (c.requests > 0)
            http.answer(200, c.answer);
        frames(2);
        EXPECT_EQ(http.count(), c.requests);
        ASSERT_EQ(got.size(), 1U);
        EXPECT_TRUE(got[0].error);
        EXPECT_TRUE(download.failed());
    }
}

TEST_F(PictureComTest, ASetLoadEndsWithThePicturesThatArrivedAndEveryCaption)
{
    std::optional<std::pair<std::map<int, QImage>, std::map<int, std::string>>> result;
    PictureLinkList list {{link(1, "https://cdn.test/1.png", "one"), link(2, "https://cdn.test/2.png", "two"),
        link(3, "https://cdn.test/3.png", "three")}};
    screen->run(pictures.loadPictures(
        list,
        [&result](const std::map<int, QImage>& textures, const std::map<int, std::string>& captions) {
            result.emplace(textures, captions);
            return true;
        },
        *screen, &warning));
    frames(3);
    ASSERT_EQ(http.count(), 3U);
    // All three requests are out before the first answer, so the pictures load side by side. The
    // 500 goes to picture 2, which is why ids 1 and 3 remain while caption 2 is still in the
    // result.
    http.answer(200, png(4, 4));
    http.answer(500, "lost");
    http.answer(200, png(4, 4));
    advance(0.3s);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->first.size(), 2U);
    EXPECT_TRUE(result->first.contains(1) && result->first.contains(3));
    EXPECT_EQ(result->second, (std::map<int, std::string> {{1, "one"}, {2, "two"}, {3, "three"}}));
}

TEST_F(PictureComTest, AnEmptySetCallsBackAtItsFirstCheck)
{
    bool called = false;
    // No frame is stepped after this, so the callback has to come during run itself.
    screen->run(pictures.loadPictures(
        {},
        [&called](const auto& textures, const auto& captions) {
            called = textures.empty() && captions.empty();
            return true;
        },
        *screen, &warning));
    EXPECT_TRUE(called);
}

TEST_F(PictureComTest, TheCardBackIsThePlayersOwnOrOneOfTheTableAtRandom)
{
    // Ids -18 to -37 make 20 backs of 1x1; the player's own is 8x12, so the size tells which kind
    // was taken.
    for (int id = -18; id > -38; --id)
        pictures.addTextureAndSprite(id, QImage(1, 1, QImage::Format_RGB32));
    int done = 0;
    PlayerData player;
    player.card_back_url = "https://cdn.test/back.png";
    screen->run(pictures.loadCardBack(
        player, [&done] { return ++done, true; }, &warning));
    http.answer(200, png(8, 12));
    frames(1);
    EXPECT_EQ(session.cardBack.size(), QSize(8, 12));
    frames(2);
    EXPECT_EQ(done, 1);

    // A failed download keeps the card back and still ends the load.
    screen->run(pictures.loadCardBack(
        player, [&done] { return ++done, true; }, &warning));
    http.answer(500, "no");
    frames(3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(session.cardBack.size(), QSize(8, 12));

    // Without an address of its own: one of the table's 20, or unchanged when the draw passes them.
    for (int i = 0; i < 10; ++i)
        screen->run(pictures.loadCardBack(
            std::nullopt, [&done] { return ++done, true; }, &warning));
    // Two loads before plus ten here, with no frames between: without an address a load ends
    // inside run.
    EXPECT_EQ(done, 12);
    EXPECT_TRUE(session.cardBack.size() == QSize(1, 1) || session.cardBack.size() == QSize(8, 12));
}

TEST_F(PictureComTest, ATextureAddedTwiceKeepsTheFirst)
{
    QImage first(2, 2, QImage::Format_RGB32);
    pictures.addTextureAndSprite(7, first);
    pictures.addTextureAndSprite(7, QImage(3, 3, QImage::Format_RGB32));
    EXPECT_EQ(session.cardStyles.find(7)->size(), QSize(2, 2));
    EXPECT_EQ(session.cardStyleSprites.find(7)->size(), QSize(2, 2));
}

TEST_F(PictureComTest, AnUploadReachesTheCallbackWithoutAFailure)
{
    session.game = Game {};
    session.game->id = 12;
    Calls calls;
    Task upload = pictures.addPictures2({Picture {}}, calls.callback(), &warning);
    EXPECT_EQ(fromJson<Pictures>(http.last().body).player_id, 0) << "the creator who only watches has no player";
    http.answer(500, "full");
    frames(1);
    // The 500 is handed to the callback as an error, yet the task itself ends as a success.
    EXPECT_EQ(calls.got, (std::vector<std::pair<std::string, bool>> {{"full", true}}));
    EXPECT_TRUE(upload.done() && !upload.failed());
}

} // namespace
} // namespace vellomar::testing
