pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtCharts
import Vellomar.Presentation

// The statistics panel: the figures of the chosen period and card count, the period and
// card-count choosers, and the graph of both match rates.
Item {
    id: root
    required property var stats
    property var sounds: null
    readonly property var chart: stats.graphScreen.graph
    signal back()

    focus: true
    Keys.onEscapePressed: root.back()

    function press(handler) {
        if (root.sounds)
            root.sounds.buttonPressSound()
        handler()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            ActionButton {
                implicitWidth: Theme.target * 2
                text: qsTr("Back")
                onClicked: root.back()
            }
            Heading {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Statistics")
            }
            // Back to every game of every card count, as the panel first opened.
            ActionButton {
                implicitWidth: Theme.target * 2
                text: qsTr("Reset")
                name: qsTr("Show every game")
                onClicked: root.press(root.stats.reset)
            }
        }

        Panel {
            Layout.fillWidth: true
            implicitHeight: figures.implicitHeight + 2 * padding
            padding: 18
            GridLayout {
                id: figures
                anchors.fill: parent
                columns: 2
                rowSpacing: 6
                Repeater {
                    model: [
                        [qsTr("Games played"), root.stats.gamesPlayed],
                        [qsTr("Games won"), root.stats.gamesWon],
                        [qsTr("Card match rate"), root.stats.matchRate],
                        [qsTr("Caption match rate"), root.stats.captionMatchRate],
                        [qsTr("Total score"), root.stats.totalScore]
                    ]
                    delegate: RowLayout {
                        id: figure
                        required property var modelData
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        Body {
                            Layout.fillWidth: true
                            text: figure.modelData[0]
                            dim: true
                        }
                        Body {
                            text: figure.modelData[1].text
                            font.weight: Font.DemiBold
                            font.pixelSize: Theme.headingSize - 4
                            Accessible.name: figure.modelData[0]
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            ActionButton {
                id: periodButton
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                name: qsTr("Period")
                text: root.stats.periodLabel.text
                onClicked: periods.open()
            }
            ActionButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                name: qsTr("Card count")
                text: root.stats.cardCountLabel.text
                onClicked: root.press(root.stats.cardCountClick)
            }
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 4
            ChartView {
                id: view
                anchors.fill: parent
                backgroundColor: "transparent"
                legend.labelColor: Theme.text
                legend.font.family: Theme.bodyFont
                legend.font.pixelSize: Theme.smallSize
                legend.alignment: Qt.AlignBottom
                antialiasing: true
                animationOptions: root.chart.animationMs > 0 ? ChartView.SeriesAnimations : ChartView.NoAnimation
                animationDuration: Math.max(1, root.chart.animationMs)
                Accessible.name: qsTr("Match rates over time")

                DateTimeAxis {
                    id: timeAxis
                    format: root.chart.dateFormat
                    labelsVisible: !root.chart.empty
                    tickCount: root.chart.tickCount
                    min: root.chart.xMin
                    max: root.chart.xMax
                    labelsColor: Theme.text
                    labelsFont.family: Theme.bodyFont
                    labelsFont.pixelSize: Theme.smallSize
                    gridLineColor: Qt.rgba(Theme.edge.r, Theme.edge.g, Theme.edge.b, 0.4)
                    color: Theme.edge
                }
                LineSeries {
                    id: cardLine
                    name: qsTr("Card Match Rate")
                    axisX: timeAxis
                    color: Theme.accent
                    width: 3
                    pointsVisible: true
                }
                LineSeries {
                    id: captionLine
                    name: qsTr("Caption Match Rate")
                    axisX: timeAxis
                    color: Theme.textDim
                    width: 3
                    style: Qt.DashLine
                    pointsVisible: true
                }

                // The rate axis is the one the chart makes for the first series.
                function styleRateAxis() {
                    const axis = view.axisY(cardLine)
                    axis.min = root.chart.yMin
                    axis.max = root.chart.yMax
                    axis.tickType = 0 // dynamic: a line every 20 from 0
                    axis.tickAnchor = 0
                    axis.tickInterval = 20
                    axis.labelFormat = "%d%"
                    axis.labelsColor = Theme.text
                    axis.labelsFont = Qt.font({family: Theme.bodyFont, pixelSize: Theme.smallSize})
                    axis.gridLineColor = Qt.rgba(Theme.edge.r, Theme.edge.g, Theme.edge.b, 0.4)
                    axis.color = Theme.edge
                    view.setAxisY(axis, captionLine)
                }
                function redraw() {
                    styleRateAxis()
                    fill(cardLine, root.chart.pointsOf("Card Match Rate"))
                    fill(captionLine, root.chart.pointsOf("Caption Match Rate"))
                }
                function fill(series, points) {
                    series.clear()
                    for (let i = 0; i < points.length; ++i)
                        series.append(points[i].x, points[i].y)
                }
                Connections {
                    target: root.chart
                    function onRedrawn() { view.redraw() }
                }
                Component.onCompleted: redraw()
            }
            Body {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                horizontalAlignment: Text.AlignHCenter
                visible: root.chart.empty
                text: qsTr("There are no games in this period.")
            }
        }
    }

    PanelDialog {
        id: periods
        title: qsTr("Since when?")
        Repeater {
            model: [
                [qsTr("Forever"), "clearDates"],
                [qsTr("Yesterday"), "dayAgo"],
                [qsTr("A Week Ago"), "weekAgo"],
                [qsTr("A Month Ago"), "monthAgo"],
                [qsTr("A Year Ago"), "yearAgo"],
                [qsTr("Since Restart"), "sinceReset"]
            ]
            delegate: ActionButton {
                id: period
                required property var modelData
                width: parent.width
                text: period.modelData[0]
                onClicked: {
                    root.press(root.stats[period.modelData[1]])
                    periods.close()
                }
            }
        }
        ActionButton {
            width: parent.width
            danger: true
            text: qsTr("Restart From Now")
            onClicked: {
                root.press(root.stats.resetPeriod)
                periods.close()
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: periods.close()
        }
    }

    PanelDialog {
        widget: root.stats.cardCountList
        title: qsTr("Card count")
        Grid {
            id: counts
            width: parent.width
            columns: 3
            spacing: Theme.gap
            Repeater {
                model: [0, 6, 12, 20, 24, 30, 42, 48, 56]
                delegate: ActionButton {
                    id: count
                    required property int modelData
                    width: (counts.width - 2 * Theme.gap) / 3
                    implicitWidth: Theme.target
                    text: count.modelData === 0 ? qsTr("All") : String(count.modelData)
                    accent: root.stats.cardCountLabel.text === count.text
                    onClicked: root.press(() => root.stats.chooseCardCount(count.modelData))
                }
            }
        }
        ActionButton {
            width: parent.width
            text: qsTr("Close")
            onClicked: root.stats.cardCountClick()
        }
    }
}
