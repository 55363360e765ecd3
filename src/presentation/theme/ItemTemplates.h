#pragma once

#include "engine/Widgets.h"

namespace vellomar {

/// A picture slot's template: the slot's frame (its own image) around the picture's box and its
/// border, and, on a slot with a caption, the caption's box and field and the caption's font.
class SlotTemplate : public ImageWidget {
    Q_OBJECT
    WIDGET(ImageWidget, pictureBox)
    WIDGET(ImageWidget, border)
    WIDGET(ImageWidget, captionBox)
    WIDGET(ImageWidget, captionField)
    WIDGET(Label, caption)

public:
    /// `withCaption` gives the slot the caption's parts.
    explicit SlotTemplate(bool withCaption);
};

/// A card-back choice's template: the tile behind the back (its own image) and the secondary
/// mark that shows while the choice is not picked, where the theme has one.
class CardBackTemplate : public ImageWidget {
    Q_OBJECT
    WIDGET(ImageWidget, mark)

public:
    CardBackTemplate();
};

/// A saved picture set's panel: its name in the header font, and its buttons in the theme's
/// button sprites (Load a ready button, Delete a secondary one).
class PictureSetTemplate : public ImageWidget {
    Q_OBJECT
    WIDGET(Label, title)
    WIDGET(Button, load)
    WIDGET(Button, remove)

public:
    PictureSetTemplate();
};

/// The templates from which the screens make their rows, slots and choices, kept for the whole
/// run as the window's look is. They carry no theme until one is picked: the theme handler of
/// the screen where the player picks or previews a theme restyles them, and every row made
/// afterwards, on any screen, wears that theme. Until then the rows keep the kit's own look.
class ItemTemplates : public QObject {
    Q_OBJECT
    WIDGET(ItemTemplate, gameSearchRow)
    WIDGET(SlotTemplate, picSlotWithCaption)
    WIDGET(SlotTemplate, picSlotNoCaption)
    WIDGET(ItemTemplate, playerRow)
    WIDGET(ItemTemplate, playerRowSecond)
    WIDGET(ItemTemplate, playerRowSmall)
    WIDGET(ItemTemplate, teamHeader)
    WIDGET(CardBackTemplate, cardBackChoice)
    WIDGET(ItemTemplate, friendRow)
    WIDGET(ItemTemplate, contactRow)
    WIDGET(PictureSetTemplate, picSetPanel)
    WIDGET(ItemTemplate, mainFriendRow)
    WIDGET(ItemTemplate, chatRow)
    /// The image behind the screens' please-wait panels.
    WIDGET(ImageWidget, pleaseWait)

public:
    explicit ItemTemplates(QObject* parent = nullptr);
};

} // namespace vellomar
