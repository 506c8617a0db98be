import QtQuick
import QtQuick.Window
import Orvantis.Ui

// The period chooser's panel: one-tap presets, a month calendar on which a first and a last day
// are tapped, the two chosen dates and "Appliquer". It starts from initialRange and answers
// applied(result) (a zvDateRangeResult) from the apply button or Enter; the close button asks
// closeRequested(). Inside an overlay it also closes it, with the result or without one.
FocusScope {
    id: root

    property zvDateRange initialRange
    property var presets: ZvDates.defaultPresets
    property var lastSelectableDay: null
    // Below 768 the bands take their narrower paddings.
    property real layoutWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(layoutWidth)
    readonly property alias state: pickerState
    readonly property color lineColor: ZvTheme.isDark ? ZvTheme.divider : "#FFF1F5F9"
    readonly property color bandColor: ZvTheme.isDark ? ZvGradients.withOpacity(ZvTheme.surfaceAlt, 0.6) : "#FFFAFBFC"
    readonly property var accent: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))

    signal applied(zvDateRangeResult result)
    signal closeRequested

    function apply() {
        const result = pickerState.result();
        root.applied(result);
        ZvOverlay.close(result);
    }
    function close() {
        root.closeRequested();
        ZvOverlay.dismiss();
    }

    objectName: "dateRangePicker"
    implicitWidth: 520
    implicitHeight: headerBand.height + presetBand.height + monthBand.height + calendarBand.height + footerBand.height + 2
    focus: true

    ZvDateRangePickerState {
        id: pickerState
        presets: root.presets
        lastSelectableDay: root.lastSelectableDay
    }

    Keys.onPressed: event => {
        if (pickerState.moveByKey(event.key)) {
            event.accepted = true;
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true;
            root.apply();
        }
    }

    Component.onCompleted: {
        pickerState.begin(initialRange);
        forceActiveFocus();
    }

    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        color: "#40000000"
        offsetY: 25
        blur: 50
        spread: -12
        radius: 20
    }

    Rectangle {
        id: panel
        objectName: "pickerPanel"
        anchors.fill: parent
        radius: 20
        color: ZvTheme.surface
        border.width: 1
        border.color: ZvTheme.isDark ? ZvTheme.border : "#0D000000"
        clip: true

        Flickable {
            anchors.fill: parent
            anchors.margins: 1
            contentHeight: root.implicitHeight - 2
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: bands
                width: parent.width

                // Header: icon, title, close.
                Rectangle {
                    id: headerBand
                    objectName: "pickerHeader"
                    width: parent.width
                    height: 32 + 32
                    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "transparent"
                    // Light: from the top left to the bottom right corner; dark: the plain alternate surface.
                    ZvGradientBox {
                        objectName: "pickerHeaderFill"
                        anchors.fill: parent
                        visible: !ZvTheme.isDark
                        gradient: ZvGradients.linear(["#FFF8FAFC", "#FFF1F5F9"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    }
                    Row {
                        x: root.mobile ? 16 : 24
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * x
                        spacing: 8
                        ZvIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "event_available"
                            size: 18
                            color: ZvTheme.isDark ? "#FF818CF8" : "#FF6366F1"
                        }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 18 - 32 - 16
                            text: qsTr("Période")
                            textStyle: ZvText.sans(ZvTheme.textPrimary, 15, 600)
                        }
                        SquareButton {
                            objectName: "pickerClose"
                            anchors.verticalCenter: parent.verticalCenter
                            size: 32
                            bordered: true
                            icon: "close"
                            tooltip: "Fermer"
                            onTapped: root.close()
                        }
                    }
                    Line { anchors.bottom: parent.bottom }
                }

                // Presets.
                Rectangle {
                    id: presetBand
                    width: parent.width
                    height: presetGrid.height + 2 * (root.mobile ? 12 : 16) + 1
                    color: root.bandColor
                    Grid {
                        id: presetGrid
                        objectName: "presetGrid"
                        readonly property int count: root.presets.length
                        readonly property real available: parent.width - 2 * x
                        readonly property int cols: ZvCalendar.presetColumns(available, count)
                        readonly property real gap: available < 420 ? 8 : 6
                        x: root.mobile ? 16 : 20
                        y: root.mobile ? 12 : 16
                        columns: cols
                        columnSpacing: gap
                        rowSpacing: gap
                        Repeater {
                            model: Math.ceil(presetGrid.count / presetGrid.cols) * presetGrid.cols
                            Item {
                                required property int index
                                objectName: index < presetGrid.count ? "preset" + index : "presetFiller" + index
                                width: (presetGrid.available - (presetGrid.cols - 1) * presetGrid.gap) / presetGrid.cols
                                height: card.visible ? card.height : 56
                                PresetCard {
                                    id: card
                                    visible: parent.index < presetGrid.count
                                    width: parent.width
                                    preset: visible ? root.presets[parent.index] : -1
                                    selected: visible && pickerState.preset === preset
                                    onTapped: pickerState.pickPreset(preset)
                                }
                            }
                        }
                    }
                    Line { anchors.bottom: parent.bottom }
                }

                // Month bar.
                Item {
                    id: monthBand
                    width: parent.width
                    height: 36 + 24 + 1
                    SquareButton {
                        objectName: "previousMonth"
                        x: root.mobile ? 16 : 24
                        y: 12
                        size: 36
                        icon: "chevron_left"
                        tooltip: "Mois précédent"
                        onTapped: pickerState.shiftMonth(-1)
                    }
                    ZvLabel {
                        objectName: "monthLabel"
                        anchors.centerIn: parent
                        text: ZvDates.monthLabel(pickerState.month, ZvDates.language)
                        textStyle: ZvText.sans(ZvTheme.textPrimary, 15, 600)
                    }
                    SquareButton {
                        objectName: "nextMonth"
                        x: parent.width - width - (root.mobile ? 16 : 24)
                        y: 12
                        size: 36
                        icon: "chevron_right"
                        tooltip: "Mois suivant"
                        onTapped: pickerState.shiftMonth(1)
                    }
                    Line { anchors.bottom: parent.bottom }
                }

                // Calendar.
                Item {
                    id: calendarBand
                    width: parent.width
                    height: calendar.implicitHeight + 2 * (root.mobile ? 12 : 16)
                    ZvRangeCalendar {
                        id: calendar
                        x: root.mobile ? 12 : 24
                        y: root.mobile ? 12 : 16
                        width: parent.width - 2 * x
                        month: pickerState.month
                        start: pickerState.start
                        end: pickerState.end
                        hover: pickerState.hover
                        lastSelectableDay: root.lastSelectableDay
                        cellHeight: 42
                        onTapped: day => pickerState.tapDay(day)
                        onHovered: day => pickerState.hoverDay(day)
                        onExited: pickerState.leaveCalendar()
                    }
                }

                // Footer: the two dates and the apply button.
                Rectangle {
                    id: footerBand
                    width: parent.width
                    height: footer.height + 2 * (root.mobile ? 12 : 16) + 1
                    color: root.bandColor
                    Line { anchors.top: parent.top }
                    Item {
                        id: footer
                        x: root.mobile ? 16 : 24
                        y: (root.mobile ? 12 : 16) + 1
                        width: parent.width - 2 * x
                        height: root.mobile ? dates.height + 12 + applyButton.height : Math.max(dates.height, applyButton.height)
                        Row {
                            id: dates
                            readonly property real boxWidth: root.mobile ? (footer.width - sep.width) / 2 : Math.max(startBox.implicitWidth, endBox.implicitWidth)
                            anchors.verticalCenter: root.mobile ? undefined : parent.verticalCenter
                            RangeBox { id: startBox; objectName: "startBox"; width: dates.boxWidth; text: pickerState.startText }
                            Item {
                                id: sep
                                width: 16 + 24
                                height: startBox.height
                                ZvIcon {
                                    anchors.centerIn: parent
                                    icon: "arrow_forward"
                                    size: 16
                                    color: ZvTheme.isDark ? ZvTheme.textMuted : "#FF94A3B8"
                                }
                            }
                            RangeBox { id: endBox; objectName: "endBox"; width: dates.boxWidth; text: pickerState.endText }
                        }
                        ApplyButton {
                            id: applyButton
                            objectName: "applyButton"
                            width: root.mobile ? footer.width : implicitWidth
                            x: root.mobile ? 0 : footer.width - width
                            y: root.mobile ? dates.height + 12 : (footer.height - height) / 2
                            onTapped: root.apply()
                        }
                    }
                }
            }
        }
    }

    component Line: Rectangle {
        width: parent.width
        height: 1
        color: root.lineColor
    }

    component SquareButton: Item {
        id: square
        property real size: 36
        property bool bordered: false
        property string icon
        property string tooltip
        signal tapped
        width: size
        height: size
        Rectangle {
            anchors.fill: parent
            radius: 10
            scale: squareHover.pressed ? 0.95 : 1
            color: square.bordered ? (squareHover.hovered ? (ZvTheme.isDark ? ZvTheme.hoverStrong : "#FFF1F5F9") : ZvTheme.surface)
                                   : (squareHover.hovered ? (ZvTheme.isDark ? ZvTheme.accentSoft : "#FFE2E8F0") : (ZvTheme.isDark ? ZvTheme.hoverStrong : "#FFF1F5F9"))
            border.width: square.bordered ? 1 : 0
            border.color: ZvTheme.border
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            Behavior on scale { NumberAnimation { duration: 150 } }
            ZvIcon {
                anchors.centerIn: parent
                icon: square.icon
                size: square.size * 0.55
                color: squareHover.hovered ? ZvTheme.textPrimary : (ZvTheme.isDark ? ZvTheme.textSecondary : "#FF64748B")
            }
        }
        ZvHover {
            id: squareHover
            anchors.fill: parent
            onTapped: square.tapped()
        }
        ZvTooltip { text: qsTr(square.tooltip) }
    }

    component PresetCard: Item {
        id: presetCard
        property int preset: -1
        property bool selected: false
        readonly property bool hovered: cardHover.hovered && !selected
        readonly property color tint: selected ? "#FFFFFFFF" : (hovered ? (ZvTheme.isDark ? "#FFA5B4FC" : "#FF6366F1") : (ZvTheme.isDark ? ZvTheme.textMuted : "#FF94A3B8"))
        readonly property color labelTint: selected ? "#FFFFFFFF" : (hovered ? (ZvTheme.isDark ? "#FFA5B4FC" : "#FF6366F1") : (ZvTheme.isDark ? ZvTheme.textSecondary : "#FF64748B"))
        signal tapped
        implicitHeight: Math.max(56, cardColumn.implicitHeight + 18)
        height: implicitHeight
        ZvBoxShadow {
            visible: presetCard.selected
            anchors.fill: parent
            anchors.margins: -extent
            color: "#596366F1"
            offsetY: 4
            blur: 12
            radius: 12
        }
        ZvGradientBox {
            objectName: "presetGradient"
            anchors.fill: parent
            visible: presetCard.selected
            radius: 12
            gradient: root.accent
        }
        Rectangle {
            objectName: "presetFill"
            anchors.fill: parent
            visible: !presetCard.selected
            radius: 12
            color: presetCard.hovered ? (ZvTheme.isDark ? ZvTheme.accentSoft : "#FFF5F3FF") : ZvTheme.surface
            border.width: 1
            border.color: presetCard.hovered ? (ZvTheme.isDark ? "#FF818CF8" : "#FF6366F1") : ZvTheme.border
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        }
        Column {
            id: cardColumn
            anchors.centerIn: parent
            width: parent.width - 4
            spacing: 5
            ZvIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: ZvDates.presetIcon(presetCard.preset)
                size: 18
                color: presetCard.tint
            }
            ZvLabel {
                objectName: "presetLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ZvDates.language, ZvDates.shortLabel(presetCard.preset)
                textStyle: ZvText.sans(presetCard.labelTint, 11, 600, 1.1)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 7
                maximumLineCount: 1
            }
        }
        ZvHover {
            id: cardHover
            anchors.fill: parent
            onTapped: presetCard.tapped()
        }
    }

    component RangeBox: Rectangle {
        property alias text: boxLabel.text
        implicitWidth: Math.max(boxLabel.implicitWidth, 86) + 40
        height: boxLabel.implicitHeight + 20
        radius: 10
        color: ZvTheme.surface
        border.width: 1
        border.color: ZvTheme.border
        ZvLabel {
            id: boxLabel
            anchors.centerIn: parent
            textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 600, 1.2)
        }
    }

    component ApplyButton: Item {
        id: applyItem
        signal tapped
        implicitWidth: applyRow.implicitWidth + 48
        height: applyRow.implicitHeight + 24
        transform: Translate { y: applyHover.hovered && !applyHover.pressed ? -1 : 0 }
        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            color: applyHover.hovered ? "#666366F1" : "#336366F1"
            offsetY: applyHover.hovered ? 8 : 4
            blur: applyHover.hovered ? 20 : 12
            radius: 12
        }
        ZvGradientBox {
            anchors.fill: parent
            radius: 12
            gradient: root.accent
        }
        Row {
            id: applyRow
            anchors.centerIn: parent
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "check"; size: 15; color: "#FFFFFFFF" }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Appliquer")
                textStyle: ZvText.sans("#FFFFFFFF", 13, 600, 1.2)
            }
        }
        ZvHover {
            id: applyHover
            anchors.fill: parent
            onTapped: applyItem.tapped()
        }
    }
}
