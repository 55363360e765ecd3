import QtQuick

// Text that shrinks to fit its box, down to a readable minimum, and elides beyond that.
Text {
    color: Theme.text
    font.family: Theme.bodyFont
    font.pixelSize: Theme.bodySize
    minimumPixelSize: 11
    fontSizeMode: Text.Fit
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
