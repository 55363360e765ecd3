/*
 * Holds one slot's picture and caption, keeps the widgets in step with them, and turns them into
 * an upload record on request.
 */
#include "creation/ThumbPanel.h"

#include "DataStructs/TextLimits.h"
#include "Images/PictureError.h"
#include "Images/PictureFile.h"
#include "Images/PictureShelf.h"
#include "UtilsClasses/BadWordFilter.h"
#include "creation/Log.h"

namespace vellomar {

ThumbPanel::ThumbPanel(int index, PictureShelf& shelf)
    : m_index(index)
    , m_shelf(shelf)
{
    m_thumb.setVisible(false);
    m_field.setCharacterLimit(static_cast<int>(kTextLimits.caption));
}

ThumbPanel::~ThumbPanel()
{
    m_shelf.remove(m_thumb.source());
}

void ThumbPanel::setPicture(const QImage& picture)
{
    // Taken before the texture changes, so that swapping one picture for another emits nothing. A
    // null image empties the slot and brings the placeholder back.
    const bool was = filled();
    m_shelf.remove(m_thumb.source());
    m_texture = picture;
    m_thumb.setSource(m_shelf.put(picture));
    m_thumb.setVisible(filled());
    m_placeHolder.setVisible(!filled());
    if (was != filled())
        emit filledChanged();
}

void ThumbPanel::setCaption(const QString& caption)
{
    m_description.setText(caption);
    m_field.setText(caption);
}

void ThumbPanel::disableCaption()
{
    // Also clears the shown text, which is where GetPicture() takes the caption from.
    setCaption({});
    m_field.setInteractable(false);
    m_description.setInteractable(false);
}

std::optional<Picture> ThumbPanel::GetPicture(int gameId) const
{
    if (!filled())
        return std::nullopt;
    // A failed encoding returns the same empty result as an empty slot.
    try {
        return Picture {.game = std::to_string(gameId),
            .description = replaceBadWords(m_description.text().toStdString()),
            .picture = encodeUploadJpeg(m_texture)};
    } catch (const PictureError& error) {
        qCWarning(lcCreation) << "The picture of slot" << m_index << "cannot be encoded:" << error.what();
        return std::nullopt;
    }
}

} // namespace vellomar
