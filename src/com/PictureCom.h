#pragma once

#include "DataStructs/Records.h"
#include "com/Requests.h"
#include "session/Session.h"

#include <memory>

namespace vellomar {

class Component;

/// Pictures and card backs: uploads a player's captioned pictures, downloads a game's pictures
/// for the table and card-back images, and adds downloaded card backs to the session's tables.
class PictureCom {
public:
    /// What a download may be: larger pictures are refused before they are decoded.
    struct Caps {
        std::size_t bytes;
        int side;
        std::int64_t pixels;
    };
    static constexpr Caps kCaps {.bytes = 8 * 1024 * 1024, .side = 8192, .pixels = 4096LL * 4096};
    /// A picture that keeps answering 404 has failed after this many tries.
    static constexpr int kNotFoundTries = 3;

    /// The state of a set load: the pictures that arrived, every caption, downloads outstanding.
    struct PictureSet {
        std::map<int, QImage> pictures;
        std::map<int, std::string> pictureCaptions;
        int picCount = 0;
    };

    PictureCom(RequestFrame& frame, Session& session, const std::string& serverURL);

    /// Uploads the pictures of the signed-in player in the current game. An empty list calls back
    /// ("confirmZero", true) without a request; an HTTP error reaches the callback only.
    Task addPictures2(std::vector<Picture> pictures, Callback runWhenDone, Dialog* connectionWarning);
    /// Downloads one picture from the absolute address of `link`. Undecodable bytes, an address
    /// that is not http(s) and a picture still missing after three tries count as failed.
    Task getPicture(PictureLink link, PictureCallback runWhenDone, Dialog* connectionWarning);
    /// Downloads every picture side by side, each as a task of `component`, and calls back once
    /// all have ended, with the pictures that arrived and every caption.
    Task loadPictures(
        PictureLinkList linkList, PictureSetCallback runWhenDone, Component& component, Dialog* connectionWarning);
    Task getSponsorCardStyles(int userId, Callback runWhenDone, Dialog* connectionWarning);
    /// Sets the session's card back: the player's own, or one of the table's at random. Always
    /// calls `doneLoading`.
    Task loadCardBack(std::optional<PlayerData> player, DoneCallback doneLoading, Dialog* connectionWarning);
    void addTextureAndSprite(int id, const QImage& texture);

    // Run by no screen.
    Task addPicture(Picture picture, Callback runWhenDone, Dialog* connectionWarning);
    /// One after the other; stops at the first error.
    Task addPictures(std::vector<Picture> pictures, Callback runWhenDone, Dialog* connectionWarning);
    Task loadPicturesSequentially(PictureLinkList linkList, PictureSetCallback runWhenDone, Dialog* connectionWarning);
    Task addCardStyle(CardStyle style, Callback runWhenDone, Dialog* connectionWarning);
    /// An HTTP error only calls back.
    Task getCardStyle(int id, std::function<bool(const StyleLink&, int, const std::string&, bool)> runWhenDone,
        Dialog* connectionWarning);
    /// Fetches the built-in card backs -18 to -50 that the session's table lacks.
    Task loadCardStyles(Callback runWhenDone, Dialog* connectionWarning);

    /// A downloaded picture within the caps; null when it is larger or does not decode.
    static QImage decodePicture(std::string_view bytes);

private:
    Task refuse(PictureLink link, PictureCallback runWhenDone);

    RequestFrame& m_frame;
    Session& m_session;
    const std::string m_pictureURL;
    const std::string m_picturesURL;
    const std::string m_cardStyleSaveURL;
    const std::string m_cardStyleURL;
    std::shared_ptr<PictureSet> m_set = std::make_shared<PictureSet>();
    bool m_hasError = false;
};

} // namespace vellomar
