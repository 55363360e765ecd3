#pragma once

#include "DataStructs/Records.h"
#include "engine/Widgets.h"

#include <QImage>
#include <QObject>

#include <optional>
#include <string>

namespace vellomar {

class PictureShelf;

/// One picture slot of the picture screen: its picture (or the placeholder while it has none),
/// the file it came from and its caption. The screen decides what a tap does.
class ThumbPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(bool filled READ filled NOTIFY filledChanged)
    WIDGET(ImageWidget, thumb)
    WIDGET(Widget, placeHolder)
    WIDGET(Label, description)
    WIDGET(InputField, field)

public:
    ThumbPanel(int index, PictureShelf& shelf);
    ~ThumbPanel() override;
    ThumbPanel(const ThumbPanel&) = delete;
    ThumbPanel& operator=(const ThumbPanel&) = delete;

    [[nodiscard]] int index() const { return m_index; }
    /// Whether the slot shows a picture of its own (not the placeholder).
    [[nodiscard]] bool filled() const { return !m_texture.isNull(); }
    [[nodiscard]] const QImage& texture() const { return m_texture; }

    /// Shows `picture` in place of what the slot showed.
    void setPicture(const QImage& picture);
    /// The caption, in the text shown and in the field alike.
    void setCaption(const QString& caption);
    /// A game without captions: the field is emptied, read-only and switched off.
    void disableCaption();

    /// The slot's upload record: its picture as JPEG with the filtered caption, for game
    /// `gameId`. None while it shows the placeholder.
    [[nodiscard]] std::optional<Picture> GetPicture(int gameId) const;

    /// "" when the slot holds no picked file; the pick logic counts such a slot as empty.
    QString filePath;

signals:
    void filledChanged();
    void selectImageRequested(vellomar::ThumbPanel* slot);
    void changeCaptionRequested(vellomar::ThumbPanel* slot);

public:
    Q_INVOKABLE void selectImage() { emit selectImageRequested(this); }
    Q_INVOKABLE void changeCaption() { emit changeCaptionRequested(this); }

private:
    int m_index;
    PictureShelf& m_shelf;
    QImage m_texture;
};

} // namespace vellomar
