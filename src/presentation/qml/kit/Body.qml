import QtQuick

// Body text. Always plain: a name or chat line can neither restyle a text nor load an image.
Text {
    property bool dim: false
    color: dim ? Theme.textDim : Theme.text
    font.family: Theme.bodyFont
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    linkColor: Theme.accent
}
