/*
 * Drives the Android picture picker bridge with a fake runtime: recording objects stand where the
 * platform's would, and a mailbox supplies the messages. Outgoing calls are read back from the
 * recorder. Incoming answers are posted under an object name and reach the bridge's
 * gotImagesAction while the engine steps. The bridge exists only after start() has loaded the
 * scene, so a test that changes the runtime does it before that. The gallery payload text is also
 * tested alone, without engine or bridge.
 */
#include "Images/MediaPicker_Android.h"
#include "engine/Engine.h"
#include "platform/GalleryPayload.h"
#include "platform/NativeBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellomar {
namespace {

using namespace std::chrono_literals;

/// Records the calls the picker gets.
struct RecordingObject : NativeObject {
    struct Call {
        std::string method;
        std::vector<NativeArgument> arguments;
    };
    std::vector<Call> calls;
    void call(const std::string& method, const std::vector<NativeArgument>& arguments) override
    {
        calls.push_back({method, arguments});
    }
};

struct FakeRuntime : NativeRuntime {
    explicit FakeRuntime(Scheduler& scheduler)
        : mailbox(scheduler)
    {
    }
    std::shared_ptr<RecordingObject> picker = std::make_shared<RecordingObject>();
    std::shared_ptr<RecordingObject> activity = std::make_shared<RecordingObject>();
    NativeMailbox mailbox;

    // A pair of names other than these two gives null, and so does the picker's own pair once a
    // test has reset `picker`.
    std::shared_ptr<NativeObject> staticObject(const std::string& className, const std::string& field) override
    {
        if (className == GalleryPickerNames::pickerClass && field == GalleryPickerNames::pickerField)
            return picker;
        if (className == GalleryPickerNames::playerClass && field == GalleryPickerNames::activityField)
            return activity;
        return nullptr;
    }
    Pending<NativeMessage> nextMessage(const std::string& object) override { return mailbox.next(object); }
};

struct MediaPickerTest : ::testing::Test {
    // Must stay above the runtime, whose constructor takes this engine's scheduler.
    Engine engine {1};
    FakeRuntime runtime {engine.scheduler()};
    // Null until the scene's builder runs in start(); the fixture does not own it.
    MediaPicker_Android* bridge = nullptr;
    std::vector<std::string> answers;

    void start()
    {
        engine.registerScene(
            "Pictures", [this](Scene& scene) { bridge = &scene.add<MediaPicker_Android>(runtime, "ImagesScreen"); });
        engine.loadSceneNow("Pictures");
        frames(1);
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.step(1.0s / 60);
    }
    // Two frames follow the post, so that the answer has arrived before the caller checks. The
    // default receiver is the name under which start() adds the bridge.
    void answer(const std::string& method, const std::string& text, const std::string& to = "ImagesScreen")
    {
        runtime.mailbox.post({to, method, text});
        frames(2);
    }
};

TEST_F(MediaPickerTest, StartsThePickerAndAsksForSeveralPicturesEvenWhenOneIsWanted)
{
    start();
    ASSERT_EQ(runtime.picker->calls.size(), 1U);
    EXPECT_EQ(runtime.picker->calls[0].method, "MediaPickerInit");
    const std::vector<NativeArgument> init {
        std::string("ImagesScreen"), std::shared_ptr<NativeObject>(runtime.activity)};
    EXPECT_EQ(runtime.picker->calls[0].arguments, init);

    // A limit of 1 must go through the same method, with 1 as its last argument.
    for (int max : {3, 1}) {
        bridge->multiSelectMax = max;
        bridge->SelectMultipleImage();
        const auto& select = runtime.picker->calls.back();
        EXPECT_EQ(select.method, "SelectMultipleImage");
        const std::vector<NativeArgument> arguments {
            std::string("ImagesScreen"), std::shared_ptr<NativeObject>(runtime.activity), std::int32_t {max}};
        EXPECT_EQ(select.arguments, arguments);
    }
}

TEST_F(MediaPickerTest, HandsPictureAnswersUnchangedToTheScreenInTheirOrder)
{
    start();
    // b comes before a, so sorting the files on the way would show.
    const std::string two = writeGalleryPayload({{"/pictures/b.jpg", "image/jpeg"}, {"/pictures/a.png", "image/png"}});
    answer("MultipleImage_CallBack", two); // before the screen listens: dropped
    EXPECT_TRUE(answers.empty());

    bridge->gotImagesAction = [this](const std::string& text) { answers.push_back(text); };
    answer("MultipleImage_CallBack", two);
    answer("Gallery_Cancel", "closed");
    answer("Gallery_Error", "no storage");
    answer("SingleImage_CallBack", "[]");
    answer("MultipleImage_CallBack", two, "SomeoneElse");
    // Two of the six answers get through: the first had no listener, cancel and error are not
    // passed on, and the last names another receiver, in whose queue it stays.
    ASSERT_EQ(answers, (std::vector<std::string> {two, "[]"}));
    EXPECT_EQ(readGalleryPayload(answers[0]),
        (std::vector<GalleryFile> {{"/pictures/b.jpg", "image/jpeg"}, {"/pictures/a.png", "image/png"}}));
    EXPECT_TRUE(readGalleryPayload(answers[1]).empty());
    EXPECT_EQ(runtime.mailbox.kept("SomeoneElse"), 1U);
}

TEST_F(MediaPickerTest, WithoutAPickerNothingIsCalledAndNothingBreaks)
{
    // Has to precede start(), after which the bridge has already looked for its picker.
    runtime.picker.reset();
    start();
    EXPECT_FALSE(bridge->hasPicker());
    bridge->SelectMultipleImage();
    bridge->gotImagesAction = [this](const std::string& text) { answers.push_back(text); };
    // Receiving does not depend on the picker: the answer still reaches the action.
    answer("MultipleImage_CallBack", "[]");
    EXPECT_EQ(answers.size(), 1U);
}

TEST(GalleryPayload, WritesPathThenFileTypeAndReadsOnlyWhatItCanUse)
{
    const std::string text = writeGalleryPayload({{"/a \"quoted\" ünï.jpg", "image/jpeg"}});
    EXPECT_EQ(text, R"([{"path":"/a \"quoted\" ünï.jpg","file_type":"image/jpeg"}])");
    EXPECT_EQ(readGalleryPayload(text), (std::vector<GalleryFile> {{"/a \"quoted\" ünï.jpg", "image/jpeg"}}));
    // The entry without a path and the bare number are dropped; the one without a file type stays,
    // with an empty type.
    EXPECT_EQ(readGalleryPayload(R"([{"file_type":"image/png"},{"path":"/b.png"},7])"),
        (std::vector<GalleryFile> {{"/b.png", ""}}));
    // Broken JSON, and an object where an array belongs, read as an empty list instead of
    // throwing.
    EXPECT_TRUE(readGalleryPayload("{not json").empty());
    EXPECT_TRUE(readGalleryPayload(R"({"path":"/c.jpg"})").empty());
}

} // namespace
} // namespace vellomar
