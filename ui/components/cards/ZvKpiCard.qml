import QtQuick
import Orvantis.Ui

// One key figure on a gradient card: the icon in a white-tinted circle, the label in capitals
// with an optional subtitle (translated), the figure counting up (ZvCountedFigure), an optional
// red alert badge and an optional footer. Give cards of one row the same height.
ZvGradientCard {
    id: root

    property var icon
    property string label
    property string subtitle
    property string valueText
    property var numericValue
    property var formatter: null
    property string alert
    property var alertIcon: null
    property Component footer: null

    // The pixel size at which the widest word of a text fits a width: the type shrinks with the room, the letter
    // spacing (constant pixels between the letters) does not; never below 9 nor above the style's size.
    component WordFit: FontMetrics {
        property string text
        property real size
        readonly property var longest: {
            let widest = { "glyphs": 1, "spacing": 0 };
            for (const word of text.split(/\s+/)) {
                const spacing = font.letterSpacing * word.length;
                const advance = advanceWidth(word);
                if (advance > widest.glyphs + widest.spacing)
                    widest = { "glyphs": Math.max(1, advance - spacing), "spacing": spacing };
            }
            return widest;
        }
        function fittingSize(room) {
            return Math.max(9, Math.min(size, Math.floor(size * (room - longest.spacing) / longest.glyphs)));
        }
        // Whether the widest word fits the room at the smallest size.
        function fits(room) {
            return longest.glyphs * 9 / size + longest.spacing <= room;
        }
    }

    leftPadding: 22
    rightPadding: 22
    topPadding: 20
    bottomPadding: 20
    radius: 20
    glow: true
    motion: true

    Column {
        id: body
        width: parent.width
        spacing: 0

        // Beside the icon while the label's and the subtitle's widest words fit there at the smallest type; under it,
        // the whole width of the card, on a card too narrow for that (four cards beside the sidebar of a small window).
        readonly property real besideRoom: width - 46 - 14
        readonly property bool stacked: !labelWord.fits(besideRoom - 1) || (root.subtitle.length > 0 && !subtitleWord.fits(besideRoom - 1))

        Grid {
            width: parent.width
            columns: body.stacked ? 1 : 2
            columnSpacing: 14
            rowSpacing: 10
            verticalItemAlignment: Grid.AlignVCenter
            Rectangle {
                objectName: "kpiIconCircle"
                width: 46
                height: 46
                radius: 23
                color: "#33FFFFFF"
                ZvIcon {
                    objectName: "kpiIcon"
                    anchors.centerIn: parent
                    icon: root.icon
                    size: 18
                    color: root.foreground
                }
            }
            Column {
                width: body.stacked ? body.width : body.besideRoom
                ZvLabel {
                    id: kpiLabelText
                    objectName: "kpiLabel"
                    width: parent.width
                    text: root.label.toUpperCase()
                    textStyle: ZvText.upper(root.foreground, 14, 0.04, 700)
                    // Never cut: a long label wraps between words, and the type shrinks until its longest word fits.
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    font.pixelSize: labelWord.fittingSize(width - 1)
                    elide: Text.ElideRight
                    WordFit {
                        id: labelWord
                        text: kpiLabelText.text
                        size: kpiLabelText.textStyle.size
                        font.family: kpiLabelText.textStyle.family
                        font.pixelSize: kpiLabelText.textStyle.size
                        font.weight: kpiLabelText.textStyle.weight
                        font.letterSpacing: kpiLabelText.textStyle.letterSpacing
                    }
                }
                ZvLabel {
                    id: kpiSubtitleText
                    objectName: "kpiSubtitle"
                    visible: root.subtitle.length > 0
                    width: parent.width
                    text: root.subtitle.length > 0 ? qsTr(root.subtitle) : ""
                    textStyle: ZvText.s13("#CCFFFFFF")
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    font.pixelSize: subtitleWord.fittingSize(width - 1)
                    elide: Text.ElideRight
                    WordFit {
                        id: subtitleWord
                        text: kpiSubtitleText.text
                        size: kpiSubtitleText.textStyle.size
                        font.family: kpiSubtitleText.textStyle.family
                        font.pixelSize: kpiSubtitleText.textStyle.size
                        font.weight: kpiSubtitleText.textStyle.weight
                        font.letterSpacing: kpiSubtitleText.textStyle.letterSpacing
                    }
                }
            }
        }
        Item { width: 1; height: 18 }
        ZvCountedFigure {
            objectName: "kpiValue"
            width: parent.width
            valueText: root.valueText
            numericValue: root.numericValue
            formatter: root.formatter
            textStyle: ZvText.kpiValue()
        }
        Item { visible: root.alert.length > 0; width: 1; height: 10 }
        // Made only for a card that has an alert.
        Loader {
            active: root.alert.length > 0
            visible: active
            width: Math.min(item ? item.implicitWidth : 0, parent.width)
            sourceComponent: ZvBadge {
                objectName: "kpiAlert"
                text: root.alert
                icon: root.alertIcon
                variant: ZvBadgeVariant.Neutral
                size: ZvBadgeSize.Md
                backgroundColor: "#8CEF4444"
                textColor: "white"
            }
        }
        Item { visible: root.footer !== null; width: 1; height: 10 }
        Loader {
            objectName: "kpiFooter"
            active: root.footer !== null
            visible: active
            width: parent.width
            sourceComponent: root.footer
        }
    }
}
