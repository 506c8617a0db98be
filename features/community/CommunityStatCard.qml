import QtQuick
import Orvantis.Ui

// A counter: the icon in its colour on its background (the colour at 16 % in the dark theme) beside the animated value and its label.
ZvCard {
    id: root

    property var statIcon: null
    property string label
    property string valueText
    property color tint: "#FF4F46E5"
    property color tintBackground: "#FFEEF2FF"
    property bool loading: false

    padding: 14

    // Beside the icon while there is room for the label; on a narrow card (four in a row on a tablet) the
    // value and label go under the icon, so that the label is never cut.
    readonly property bool stacked: width - 2 * padding - 52 < labelMetrics.advanceWidth + 1

    TextMetrics {
        id: labelMetrics
        font.family: statLabel.textStyle.family
        font.pixelSize: statLabel.textStyle.size
        font.weight: statLabel.textStyle.weight
        text: root.label
    }

    Grid {
        width: parent.width
        columns: root.stacked ? 1 : 2
        spacing: root.stacked ? 8 : 12
        verticalItemAlignment: Grid.AlignVCenter
        ZvIconBox {
            icon: root.statIcon
            size: 40
            iconColor: root.tint
            backgroundColor: ZvTheme.isDark ? ZvGradients.withOpacity(root.tint, 0.16) : root.tintBackground
        }
        Column {
            width: root.stacked ? parent.width : parent.width - 52
            spacing: 2
            ZvStatValue {
                visible: !root.loading
                valueText: root.valueText
            }
            ZvSkeleton {
                visible: root.loading
                width: 48
                height: 18
            }
            ZvLabel {
                id: statLabel
                width: parent.width
                text: root.label
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                // A word longer than the card is narrow shrinks the type rather than being cut.
                font.pixelSize: Math.max(9, Math.min(textStyle.size, Math.floor(textStyle.size * (width - 1) / Math.max(1, labelWords.longest))))
                elide: Text.ElideRight
                FontMetrics {
                    id: labelWords
                    readonly property real longest: {
                        let widest = 0;
                        for (const word of root.label.split(/\s+/))
                            widest = Math.max(widest, advanceWidth(word));
                        return widest;
                    }
                    font.family: statLabel.textStyle.family
                    font.pixelSize: statLabel.textStyle.size
                    font.weight: statLabel.textStyle.weight
                }
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
    }
}
