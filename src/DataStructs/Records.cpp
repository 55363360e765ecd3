/*
 * Makes a picture link from a style link, whose `style` becomes `picture`.
 */
#include "DataStructs/Records.h"

namespace vellomar {

PictureLink::PictureLink(const StyleLink& style)
    : id(style.id)
    , picture(style.style)
{
}

} // namespace vellomar
