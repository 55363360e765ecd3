#include "presentation/theme/ItemTemplates.h"

#include <initializer_list>

namespace vellomar {

namespace {

/// Hangs `parts` under `owner`, where the theme's walks over a template look for them. Members
/// are destroyed before their owner, each leaving its parent's children as it goes.
void adopt(QObject& owner, std::initializer_list<Widget*> parts)
{
    for (Widget* part : parts)
        part->setParent(&owner);
}

} // namespace

SlotTemplate::SlotTemplate(bool withCaption)
{
    setVisible(false);
    m_pictureBox.setTag(QStringLiteral("ImageBox"));
    m_border.setTag(QStringLiteral("PicBorder"));
    adopt(*this, {&m_pictureBox, &m_border});
    if (!withCaption)
        return;
    m_captionBox.setTag(QStringLiteral("ImageDescBox"));
    m_captionField.setTag(QStringLiteral("InputField"));
    m_caption.setTag(QStringLiteral("TextHeader"));
    adopt(*this, {&m_captionBox});
    // The field and its text sit in the caption's box, as they are drawn.
    adopt(m_captionBox, {&m_captionField});
    adopt(m_captionField, {&m_caption});
}

CardBackTemplate::CardBackTemplate()
{
    setVisible(false);
    m_mark.setTag(QStringLiteral("ToggleSecondary"));
    adopt(*this, {&m_mark});
}

PictureSetTemplate::PictureSetTemplate()
{
    setVisible(false);
    m_title.setTag(QStringLiteral("TextHeader"));
    m_load.setTag(QStringLiteral("ReadyButton"));
    m_remove.setTag(QStringLiteral("SecondaryButton"));
    adopt(*this, {&m_title, &m_load, &m_remove});
}

ItemTemplates::ItemTemplates(QObject* parent)
    : QObject(parent)
    , m_picSlotWithCaption(true)
    , m_picSlotNoCaption(false)
{
    m_pleaseWait.setVisible(false);
}

} // namespace vellomar
