#pragma once

// The picture screen as the game assembles it, in virtual time, against the real game server's
// request function in this process. Users and seats are made through the server directly, and
// an empty scene takes the main screen's place.

#include "CreationFixture.h"
#include "Images/MediaPicker_Android.h"
#include "Images/PictureFile.h"
#include "PersistentData/PlayerDataLoader.h"
#include "creation/Images.h"
#include "creation/PictureSetPanels.h"
#include "engine/Pending.h"
#include "platform/GalleryPayload.h"
#include "server/ServerFixture.h"
#include "support/InProcessServer.h"

#include <QDir>
#include <QPainter>

namespace vellomar::testing {

/// The phone's gallery picker as the bridge reaches it: it notes what it is asked for, and the
/// test answers as the player's pick would.
class FakeGalleryRuntime final : public NativeRuntime {
public:
    struct Picker final : NativeObject {
        std::vector<std::pair<std::string, int>> calls; ///< method, and the maximum of a selection
        void call(const std::string& method, const std::vector<NativeArgument>& arguments) override
        {
            const bool select = method == "SelectMultipleImage" && arguments.size() > 2;
            calls.emplace_back(method, select ? std::get<std::int32_t>(arguments[2]) : 0);
        }
    };

    explicit FakeGalleryRuntime(Scheduler& scheduler)
        : m_mailbox(scheduler)
    {
    }
    std::shared_ptr<NativeObject> staticObject(const std::string& className, const std::string&) override
    {
        return className == GalleryPickerNames::pickerClass ? picker : nullptr;
    }
    Pending<NativeMessage> nextMessage(const std::string& object) override { return m_mailbox.next(object); }
    /// The picker's answer to the picture screen.
    void answer(const std::string& payload) { m_mailbox.post({"Images", "MultipleImage_CallBack", payload}); }

    std::shared_ptr<Picker> picker = std::make_shared<Picker>();

private:
    NativeMailbox m_mailbox;
};

class ImagesFixture : public CreationFixture {
protected:
    server::test::TestServer server;
    InProcessServer* http = nullptr;
    FakeGalleryRuntime* gallery = nullptr;
    QTemporaryDir photos;

    void SetUp() override
    {
        machine.makeRuntime = [this](Scheduler& scheduler) {
            auto runtime = std::make_unique<FakeGalleryRuntime>(scheduler);
            gallery = runtime.get();
            return runtime;
        };
        app = machine.makeApplication([this](Scheduler& scheduler) {
            auto client = std::make_unique<InProcessServer>(scheduler, server);
            http = client.get();
            return client;
        });
        app->engine().registerScene(QStringLiteral("StartScreenPortrait"), [](Scene&) {});
        loadBuiltInBacks();
    }

    /// A user known to the server, signed in.
    UserData signInOnServer(const std::string& name)
    {
        const UserData user = server.createUser(name);
        session().user = user;
        return user;
    }
    /// A new game of the creator's, not yet on the server.
    static Game newGame(int cards, int players, bool creatorPlays)
    {
        Game g = PrevGameDataLoader::makeGenericGameData("Holiday pictures");
        g.card_count = cards;
        g.player_count = players;
        g.include_creator = creatorPlays;
        return g;
    }

    Images& openImages()
    {
        Images& screen = open<Images>("ImagesPortrait");
        step(0.1);
        return screen;
    }

    /// A picture file of `size`, in one colour, named after it.
    QString photo(const QString& name, QSize size = {600, 900}, QColor colour = QColor(200, 60, 40))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QPainter(&image).fillRect(QRect(0, 0, size.width() / 2, size.height() / 2), colour.darker(180));
        const QString path = QDir(photos.path()).filePath(name);
        image.save(path);
        return path;
    }
    /// A file that is not a picture.
    QString brokenFile(const QString& name)
    {
        const QString path = QDir(photos.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("\xff\xd8\xff\xe0 not really a picture");
        return path;
    }
    static std::string payload(const QStringList& paths)
    {
        std::vector<GalleryFile> files;
        for (const QString& path : paths)
            files.push_back({path.toStdString(), "image/png"});
        return writeGalleryPayload(files);
    }

    /// Picks `paths` in the gallery for slot `index` and captions each with `captions` (one per
    /// picture) through the caption panel.
    void fillFromGallery(Images& screen, int index, const QStringList& paths, const QStringList& captions)
    {
        screen.slot(index).selectImage();
        pick(paths);
        for (const QString& caption : captions) {
            EXPECT_TRUE(screen.captions()->selectImagePanel()->isVisible());
            screen.captions()->captionField()->setText(caption);
            screen.captions()->applySelectedImageToThumb();
        }
    }

    /// The player's pick in the gallery, as the picker answers it.
    void pick(const QStringList& paths)
    {
        gallery->answer(payload(paths));
        step(2.0 / 60);
    }

    /// Steps until the scene is `name`, for at most `seconds`.
    bool runUntilScene(const QString& name, double seconds = 10)
    {
        for (double t = 0; t < seconds; t += 0.1) {
            if (sceneName() == name)
                return true;
            step(0.1);
        }
        return sceneName() == name;
    }

    /// The pictures the server holds for a game, with their captions.
    std::vector<PictureLink> picturesOnServer(int gameId)
    {
        return server.listOf<PictureLink>("/game/" + std::to_string(gameId) + "/picture/0/");
    }
};

} // namespace vellomar::testing
