// The user's own card backs: saved on the real server by the designer page, loaded by the main
// screen, and offered by both card-back pickers of a new game.

#include "creation/CardBackPicker.h"
#include "lobby/CustomCardLoader.h"
#include "lobby/MainScreenFixture.h"

#include <QBuffer>
#include <QImage>

namespace vellomar::testing {
namespace {

// One constant feeds both the server's setting and the address in saveStyle, so the two cannot
// drift apart.
constexpr auto kDesignerKey = "DESIGNERKEY0123456789ABCDEFGHIJKLMNOPQRS";

// The size of 70 by 100 is what the first test looks for after loading. JPEG does not keep colours
// exactly, so the colour only serves to make different pictures.
Bytes jpegOf(QColor colour)
{
    QImage image(70, 100, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return Bytes(bytes.begin(), bytes.end());
}

struct CustomBacksTest : MainScreenFixture {
    // The key is set before the restart, so that the server runs with it, and the main screen's
    // own setup follows on the restarted server.
    void SetUp() override
    {
        server.config.designerKey = kDesignerKey;
        server.restart();
        MainScreenFixture::SetUp();
    }
    /// What the designer page does when the user saves a back.
    StyleLink saveStyle(const UserData& owner, QColor colour)
    {
        return server.postAs<StyleLink>(
            "/style/save/?session=" + std::string(kDesignerKey) + "&ID=" + std::to_string(owner.id),
            toJson(CardStyle {"mine", jpegOf(colour)}));
    }
    // Makes a user with an address and stores it, password included, so that start() finds
    // somebody who is already signed in by email.
    UserData emailUser(const std::string& name)
    {
        UserData local = upgrade(storedServerUser(name), name + "@example.org", "Secret-123");
        local.password = "Secret-123";
        userFile().saveUserData(local);
        return local;
    }
    // Loads the scene by name and returns the ids of the backs its picker offers.
    std::vector<int> pickerBacks(const char* scene)
    {
        engine().loadSceneNow(QString::fromLatin1(scene));
        step(4s); // the picker builds, then adds the custom backs on its next look
        std::vector<int> ids;
        for (const auto& [id, tile] : engine().activeScene()->find<CardBackPicker>()->backList())
            ids.push_back(id);
        return ids;
    }
};

TEST_F(CustomBacksTest, TheUsersBacksFromTheServerAppearInBothPickers)
{
    const UserData ana = emailUser("Ana");
    const StyleLink red = saveStyle(ana, Qt::red);
    const StyleLink blue = saveStyle(ana, Qt::blue);
    start();
    step(4s);
    EXPECT_EQ(http->sentTo("/style/" + std::to_string(ana.id) + "/all/"), 1) << "once a life of the loader";
    // The entry in cardStyles and the sprite are kept in separate maps under the same id, and a
    // back needs both.
    for (const StyleLink& style : {red, blue}) {
        SCOPED_TRACE(style.id);
        ASSERT_TRUE(session().cardStyles.contains(style.id));
        ASSERT_TRUE(session().cardStyleSprites.contains(style.id));
        EXPECT_EQ(session().cardStyles.find(style.id)->size(), QSize(70, 100));
    }
    ASSERT_TRUE(session().styleLinkList);
    EXPECT_EQ(session().styleLinkList->styleLinks.size(), 2U);

    for (const char* scene : {"CreateGamePortrait", "CustomizeGamePortrait"}) {
        SCOPED_TRACE(scene);
        const std::vector<int> ids = pickerBacks(scene);
        EXPECT_NE(std::find(ids.begin(), ids.end(), red.id), ids.end());
        EXPECT_NE(std::find(ids.begin(), ids.end(), blue.id), ids.end());
    }
}

TEST_F(CustomBacksTest, AFailedBackStaysAbsentAndTheOthersLoad)
{
    const UserData ana = emailUser("Ana");
    const StyleLink kept = saveStyle(ana, Qt::green);
    const StyleLink lost = saveStyle(ana, Qt::yellow);
    // The saved style is a full address, while the fault function sees only the target, so the
    // part before "/media/" is cut off. The address has to contain that text, or substr would
    // throw.
    const std::string lostPicture = lost.style.substr(lost.style.find("/media/"));
    // The path is captured by value, as http keeps the function. It is compared whole, so the
    // picture of the other back still loads.
    http->fault = [lostPicture](const std::string& target) -> std::optional<HttpReply> {
        if (target == lostPicture)
            return HttpReply {.status = 500, .body = "broken"};
        return std::nullopt;
    };
    start();
    step(4s);
    EXPECT_TRUE(session().cardStyles.contains(kept.id));
    EXPECT_FALSE(session().cardStyles.contains(lost.id));
    EXPECT_FALSE(session().cardStyleSprites.contains(lost.id));
}

TEST_F(CustomBacksTest, ADeviceAccountAsksForNoBacksUntilAnEmailAccountSignsIn)
{
    const UserData ana = storedServerUser("Ana");
    // A back does exist on the server, so the count of zero below comes from the loader not
    // asking.
    saveStyle(ana, Qt::red);
    start();
    // The loader looks again within 2.1 s, as the steps below show, so 6 s gives it more than one
    // chance to ask wrongly.
    step(6s);
    const std::string styles = "/style/" + std::to_string(ana.id) + "/all/";
    EXPECT_EQ(http->sentTo(styles), 0);

    // Signing in on the main screen: the loader's next look asks.
    session().user->email = "ana@example.org";
    session().user->password = "Secret-123";
    step(2.1s);
    EXPECT_EQ(http->sentTo(styles), 1);

    // The backs are already loaded by now; without this call the loader would not ask a second
    // time.
    engine().activeScene()->find<CustomCardLoader>()->reloadCardBacks();
    step(2.1s);
    EXPECT_EQ(http->sentTo(styles), 2) << "a reload asks again";
}

} // namespace
} // namespace vellomar::testing
