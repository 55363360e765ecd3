import QtQuick

// A heading in the theme's heading font. Names from other players are shown literally.
Text {
    property int level: 1
    color: Theme.text
    font.family: Theme.headingFont
    font.pixelSize: level === 1 ? Theme.titleSize : Theme.headingSize
    font.weight: Font.DemiBold
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    maximumLineCount: 2
}
