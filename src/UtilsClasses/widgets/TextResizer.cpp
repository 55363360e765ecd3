/*
 * Watches labels frame by frame until best fit has given them sizes, then evens those sizes out.
 * The first component measures, turns window pixels into canvas units and fixes one size; two
 * flags then keep later frames idle until a reset restores best fit and has the group measured
 * anew. The second waits a few frames, caps its labels' best fit once and is done. Both read the
 * window's scale through a reference, which must outlive them.
 */
#include "UtilsClasses/widgets/TextResizer.h"

#include <algorithm>
#include <cmath>

namespace vellomar {

TextResizer::TextResizer(Scene& scene, std::vector<Label*> textItems, const double& canvasScale)
    : Component(scene)
    , m_textItems(textItems.begin(), textItems.end())
    , m_canvasScale(canvasScale)
{
}

void TextResizer::onUpdate()
{
    if (!sizeChanged) {
        if (m_canvasScale <= 0)
            return; // no window to measure in
        for (const QPointer<Label>& text : m_textItems) {
            if (text && text->fittedSize() > size) {
                // A label fitted at 45 pixels with a scale of 1.5 counts as 30 - 6 = 24 canvas
                // units; if that is the smallest, the group is set to 18.
                const int inCanvasUnits = static_cast<int>(std::floor(text->fittedSize() / m_canvasScale)) - 6;
                sizeChanged = true;
                newSize = std::min(newSize, inCanvasUnits);
            }
        }
        if (!sizeChanged)
            return;
    }
    // Only a measured size is applied: during a reset the group waits, rather than taking the
    // reset's placeholder of 1000 for a size.
    if (!hasReset && newSize < 1000) {
        // Six comes off twice: once above, once here.
        for (const QPointer<Label>& text : m_textItems) {
            if (!text)
                continue;
            text->setBestFit(false);
            text->setFontSize(newSize - 6);
        }
        hasReset = true;
    }
}

bool TextResizer::holds(const Label* text) const
{
    return std::any_of(
        m_textItems.begin(), m_textItems.end(), [text](const QPointer<Label>& item) { return item == text; });
}

void TextResizer::resetVals()
{
    run(runResetValues());
}

Task TextResizer::runResetValues()
{
    hasReset = false;
    size = 14;
    newSize = 1000;
    for (const QPointer<Label>& text : m_textItems)
        if (text)
            text->setBestFit(true);
    // With newSize back at 1000 and sizeChanged still set from the last round, onUpdate does
    // nothing during this wait, and best fit has time to choose again.
    co_await wait(0.2s);
    sizeChanged = false;
}

void TextResizer::onDestroy()
{
    // Labels that outlive the component get best fit back in place of the fixed size.
    for (const QPointer<Label>& text : m_textItems)
        if (text)
            text->setBestFit(true);
    sizeChanged = false;
    hasReset = false;
}

ResizeHeadersScript::ResizeHeadersScript(Scene& scene, std::vector<Label*> headers, const double& canvasScale)
    : Component(scene)
    , m_headers(headers.begin(), headers.end())
    , m_canvasScale(canvasScale)
{
}

void ResizeHeadersScript::onUpdate()
{
    ++framesRan;
    if (framesRan < 6 || gotHeaderSizes || m_canvasScale <= 0)
        return;
    int smallest = 1000;
    for (const QPointer<Label>& header : m_headers) {
        if (header && header->fittedSize() > 0) {
            smallest = std::min(smallest, header->fittedSize());
            gotHeaderSizes = true;
        }
    }
    if (!gotHeaderSizes)
        return;
    // A smallest size of 33 pixels at a scale of 1.5 gives 22; the floor of 5 keeps the range's
    // top from falling below its bottom.
    const int largest = std::max(5, static_cast<int>(std::floor(smallest / m_canvasScale)));
    for (const QPointer<Label>& header : m_headers) {
        if (!header)
            continue;
        header->setBestFit(true);
        header->setBestFitRange(5, largest);
    }
}

} // namespace vellomar
