#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

#include <QPointer>

#include <vector>

namespace vellomar {

/// Brings a group of texts to one font size: the smallest that best fit chose for any of them,
/// less twelve, once the view has measured them. `canvasScale` is the window's scale factor.
class TextResizer : public Component {
    Q_OBJECT

public:
    TextResizer(Scene& scene, std::vector<Label*> textItems, const double& canvasScale);

    /// Measures the group again.
    void resetVals();
    /// Whether `text` is one of the group.
    [[nodiscard]] bool holds(const Label* text) const;

    int size = 14;
    int newSize = 1000;
    bool sizeChanged = false;
    bool hasReset = false;

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    Task runResetValues();

    std::vector<QPointer<Label>> m_textItems; ///< weak: the texts' owner may go first
    const double& m_canvasScale;
};

/// Gives a group of headers one best-fit maximum: the smallest size that best fit chose for any
/// of them after the sixth frame, so that they all show at that size. Acts once. `canvasScale`
/// is the window's scale factor: the sizes are measured in window pixels and the maximum is set
/// in canvas units.
class ResizeHeadersScript : public Component {
    Q_OBJECT

public:
    ResizeHeadersScript(Scene& scene, std::vector<Label*> headers, const double& canvasScale);

    int framesRan = 0;
    bool gotHeaderSizes = false;

protected:
    void onUpdate() override;

private:
    std::vector<QPointer<Label>> m_headers;
    const double& m_canvasScale;
};

} // namespace vellomar
