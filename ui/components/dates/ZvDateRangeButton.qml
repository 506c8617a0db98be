import QtQuick
import QtQuick.Window
import Orvantis.Ui

// The page's period: a card (label in capitals over the period text) or, compact, a gradient
// pill. A tap opens ZvDateRangePicker, as a bottom sheet on a phone and otherwise as a popover
// under the button's right edge; once the picker closes with a result, changed(range, preset)
// tells the page, which holds the range. A dismissed picker changes nothing.
Item {
    id: root

    property zvDateRange range
    property string label: "Période"
    property var presets: ZvDates.defaultPresets
    property bool compact: false
    property real controlHeight: 58
    property var lastSelectableDay: null

    property bool open: false
    readonly property bool active: hover.hovered || open
    readonly property string periodText: (ZvDates.language, ZvDates.formatRange(range, ZvDates.language))
    readonly property var accent: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))

    signal changed(zvDateRange range, int preset)

    function openPicker() {
        root.open = true;
        const properties = { initialRange: root.range, presets: root.presets, lastSelectableDay: root.lastSelectableDay };
        const windowWidth = Window.width > 0 ? Window.width : width;
        const request = ZvBreakpoint.isMobile(windowWidth)
            ? ZvOverlays.bottomSheet(picker, { padding: 0, properties: properties })
            : ZvOverlays.popover(root, picker, { alignRight: true, width: Math.min(windowWidth - 32, 520), maxHeight: 760, gap: 8, properties: properties });
        const finish = result => {
            if (!root)
                return;
            root.open = false;
            if (result !== undefined && result !== null)
                root.changed(result.range, result.preset);
        };
        if (request.done)
            finish(request.result);
        else
            request.completed.connect(finish);
    }

    objectName: "dateRangeButton"
    implicitWidth: compact ? pill.implicitWidth : card.implicitWidth
    implicitHeight: compact ? (controlHeight >= 50 ? 40 : controlHeight) : controlHeight

    Component {
        id: picker
        ZvDateRangePicker {}
    }

    // Card style.
    Item {
        id: card
        visible: !root.compact
        anchors.fill: parent
        implicitWidth: cardRow.implicitWidth + 24
        Rectangle {
            objectName: "buttonRing"
            anchors.fill: parent
            anchors.margins: -4
            radius: 18
            color: "#FF6366F1"
            opacity: root.open ? 0.15 : (root.active ? 0.10 : 0)
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        Rectangle {
            objectName: "buttonCard"
            anchors.fill: parent
            radius: 14
            color: ZvTheme.surface
            border.width: 2
            border.color: root.active ? "#FF6366F1" : (ZvTheme.isDark ? ZvTheme.borderStrong : "#FFE2E8F0")
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        }
        Row {
            id: cardRow
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
            ZvIconBox {
                anchors.verticalCenter: parent.verticalCenter
                size: 38
                icon: "calendar_month"
                iconSize: 19
                radius: 10
                gradient: root.accent
            }
            Item { width: 12; height: 1 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                width: Math.max(0, card.width - 10 - 38 - 12 - 16 - 20 - 14)
                ZvLabel {
                    objectName: "buttonLabel"
                    width: parent.width
                    text: qsTr(root.label).toUpperCase()
                    textStyle: ZvText.upper(ZvTheme.isDark ? ZvTheme.textMuted : "#FF6B7280", 10, 0.08, 600)
                    elide: Text.ElideRight
                }
                ZvLabel {
                    objectName: "buttonPeriod"
                    width: parent.width
                    text: root.periodText
                    textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 700, 1.1)
                    // The period is a figure: the type shrinks to the width before anything is cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                }
            }
            Item { width: 16; height: 1 }
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "expand_more"
                size: 20
                color: ZvTheme.isDark ? ZvTheme.textMuted : "#FF94A3B8"
                rotation: root.open ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200 } }
            }
        }
    }

    // Compact style.
    Item {
        id: pill
        visible: root.compact
        width: parent.width
        height: parent.height
        // From the period's natural width, not the row's (the label narrows to the pill).
        implicitWidth: pillMetrics.advanceWidth + 1 + 15 + 8 + 6 + 16 + 32
        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            color: root.open ? "#4D6366F1" : "#0D000000"
            offsetY: root.open ? 8 : 1
            blur: root.open ? 24 : 2
            radius: ZvRadius.rMd
        }
        ZvGradientBox {
            objectName: "buttonPill"
            anchors.fill: parent
            radius: ZvRadius.rMd
            gradient: root.active ? root.accent : ZvGradients.horizontal(["#FF4F46E5", "#FF818CF8"])
        }
        Row {
            id: pillRow
            anchors.centerIn: parent
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "calendar_month"; size: 15; color: "#FFFFFFFF" }
            Item { width: 8; height: 1 }
            ZvLabel {
                id: pillPeriod
                objectName: "pillPeriod"
                readonly property real room: Math.max(0, pill.width - 32 - 15 - 8 - 6 - 16)
                anchors.verticalCenter: parent.verticalCenter
                // The natural width while it fits; narrower than that the type shrinks before anything is cut.
                width: Math.min(pillMetrics.advanceWidth + 1, room)
                text: root.periodText
                textStyle: ZvText.button("#FFFFFFFF", 13)
                font.pixelSize: pillMetrics.advanceWidth + 1 <= room ? textStyle.size : Math.max(9, Math.floor(textStyle.size * (room - 1) / pillMetrics.advanceWidth))
                elide: Text.ElideRight
                TextMetrics {
                    id: pillMetrics
                    font.family: pillPeriod.textStyle.family
                    font.pixelSize: pillPeriod.textStyle.size
                    font.weight: pillPeriod.textStyle.weight
                    font.letterSpacing: pillPeriod.textStyle.letterSpacing
                    text: root.periodText
                }
            }
            Item { width: 6; height: 1 }
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "expand_more"
                size: 16
                color: "#FFFFFFFF"
                rotation: root.open ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200 } }
            }
        }
    }

    ZvHover {
        id: hover
        objectName: "buttonHover"
        anchors.fill: parent
        onTapped: root.openPicker()
    }
}
