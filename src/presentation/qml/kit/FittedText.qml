import QtQuick

// Text that shrinks to fit its box. Alone, it fits from the body size down to a readable
// minimum and elides beyond that. Bound to a C++ Label (`widget`), it shows the label's text,
// colour and font; with the label's best fit on it takes the largest size of the label's range
// that fits the box on one line and reports it as the label's `fittedSize` in window pixels (a
// text group brings its texts to one size from these), and with best fit off it takes the
// label's `fontSize`.
Text {
    id: root
    property var widget: null
    // The largest size that fits, from a copy laid out at the largest size of the range.
    readonly property int fittedSize: {
        if (!widget || width <= 0 || height <= 0 || probe.implicitWidth <= 0 || probe.implicitHeight <= 0)
            return 0
        const largest = probe.font.pixelSize
        const fit = Math.floor(Math.min(largest, largest * width / probe.implicitWidth,
                                        largest * height / probe.implicitHeight))
        return Math.max(widget.bestFitMin, fit)
    }

    text: widget ? widget.text : ""
    visible: widget ? widget.visible : true
    color: widget && widget.hasColor ? widget.color : Theme.text
    font.family: widget && widget.fontFamily.length > 0 ? widget.fontFamily : Theme.bodyFont
    font.pixelSize: !widget ? Theme.bodySize
                  : widget.bestFit ? Math.max(1, fittedSize) : Math.max(1, widget.fontSize)
    minimumPixelSize: 11
    fontSizeMode: widget ? Text.FixedSize : Text.Fit
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.name: text

    onFittedSizeChanged: report()
    Component.onCompleted: report()
    Connections {
        target: root.widget
        function onFitChanged() { root.report() }
    }

    function report() {
        if (widget && widget.bestFit && fittedSize > 0)
            widget.fittedSize = Math.floor(fittedSize * Theme.canvasScale)
    }

    Text {
        id: probe
        visible: false
        text: root.text
        textFormat: Text.PlainText
        font.family: root.font.family
        font.weight: root.font.weight
        font.pixelSize: root.widget ? Math.min(root.widget.bestFitMax, 300) : Theme.bodySize
    }
}
