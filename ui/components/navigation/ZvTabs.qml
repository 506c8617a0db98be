import QtQuick
import Orvantis.Ui

// A segmented tab bar: tabs in a tray (segmented), with a dark selected tab (dark) or as separate
// pills (pill). It keeps no selection: the page passes selectedIndex, handles changed(index) and
// rebuilds the bar with the new index. A tap raises changed, also on the selected tab; when not
// enabled the tabs are inert.
// tabs: [{ label, icon, count }]; labels are French source texts, translated when drawn.
Item {
    id: root

    property var tabs: []
    property int selectedIndex: 0
    property bool dark: false
    property bool pill: false
    property bool fullWidth: false
    property int size: ZvTabsSize.Md

    signal changed(int index)

    readonly property int look: ZvTabsStyle.look(dark, pill)
    readonly property zvTabMetrics metrics: ZvTabsStyle.metrics(size)
    readonly property var items: ZvTabsStyle.tabs(tabs)
    readonly property bool tray: look === ZvTabsLook.Segmented
    readonly property real inset: tray ? 4 : 0
    readonly property real gap: ZvTabsStyle.spacing(look)
    readonly property real shareWidth: items.length > 0 ? Math.max(0, (width - 2 * inset - gap * (items.length - 1)) / items.length) : 0
    // Full width: equal shares while every tab fits in one, or when the tabs are wider than the bar together (the long
    // labels are cut); else each tab its own width and an equal part of the rest, so that a label beside short ones is
    // not cut while the bar has room for it.
    readonly property var naturalWidths: {
        const out = [];
        for (let i = 0; i < tabRepeater.count; ++i) {
            const tab = tabRepeater.itemAt(i);
            out.push(tab ? tab.naturalWidth : 0);
        }
        return out;
    }
    // Full width, when the tabs do not fit the bar at their padding: the padding shrinks (to 6 at least) before any label
    // is cut.
    readonly property real labelsWidth: {
        let total = 0;
        for (let i = 0; i < naturalWidths.length; ++i)
            total += naturalWidths[i] - 2 * metrics.paddingH;
        return total;
    }
    // The least width at which no label is cut (the padding at its least): a bar that may scroll sideways takes this
    // width when its own is less.
    readonly property real tightWidth: labelsWidth + (2 * 6 + 2) * items.length + gap * Math.max(0, items.length - 1) + 2 * inset
    // (Where even the least padding cuts a label, the shares are equal at the full padding.)
    readonly property real tightPadding: items.length > 0 ? (shareWidth * items.length - labelsWidth - 2 * items.length) / (2 * items.length) : 0
    readonly property real padding: fullWidth && tightPadding >= 6 ? Math.min(metrics.paddingH, tightPadding) : metrics.paddingH
    function fullWidthOf(index) {
        const count = items.length;
        if (count === 0 || naturalWidths.length !== count)
            return shareWidth;
        // A pixel over: a tab given its width to the fraction elides its label.
        const need = (i) => Math.ceil(naturalWidths[i] - 2 * metrics.paddingH + 2 * padding) + 1;
        let total = 0;
        let fits = true;
        for (let i = 0; i < count; ++i) {
            total += need(i);
            fits = fits && need(i) <= shareWidth;
        }
        const room = shareWidth * count;
        if (fits || total >= room)
            return shareWidth;
        return need(index) + (room - total) / count;
    }

    // The tabs outlive their bar a moment when what holds it goes (its page, a loaded part of a page): a tab under the
    // pointer would lose its hover as it goes, when the bar's names no longer reach anything, and its looks would read
    // them again. The bar lets go of the hover first, while they still do.
    Component.onDestruction: {
        for (let i = 0; i < tabRepeater.count; ++i) {
            const tab = tabRepeater.itemAt(i);
            if (tab)
                tab.going = true;
        }
    }

    objectName: "tabs"
    implicitWidth: row.implicitWidth + 2 * inset
    implicitHeight: metrics.height + 2 * inset

    Rectangle {
        objectName: "tabsTray"
        visible: root.tray
        anchors.fill: parent
        radius: 16
        color: ZvTheme.surfaceAlt
        border.width: 1
        border.color: ZvGradients.withOpacity(ZvTheme.border, 0.6)
    }

    Row {
        id: row
        x: root.inset
        y: root.inset
        spacing: root.gap

        Repeater {
            id: tabRepeater
            model: root.items
            delegate: Item {
                id: tab

                required property var modelData
                required property int index
                property bool going: false
                readonly property bool selected: ZvTabsStyle.isSelected(index, root.selectedIndex, root.items.length)
                readonly property zvTabColors colors: ZvTabsStyle.tabColors(root.look, selected, hover.hovered, ZvTheme.isDark)
                readonly property bool hasIcon: ZvIcons.glyphOf(modelData.icon).valid
                readonly property real sideWidth: (hasIcon ? root.metrics.fontSize + 8 : 0) + (modelData.hasCount ? 8 + countPill.width : 0)
                readonly property real naturalWidth: root.metrics.paddingH * 2 + sideWidth + label.implicitWidth

                objectName: "tab" + index
                width: root.fullWidth ? root.fullWidthOf(index) : naturalWidth
                height: root.metrics.height

                ZvBoxShadow {
                    visible: tab.colors.shadow && root.look === ZvTabsLook.Segmented
                    anchors.fill: parent
                    anchors.margins: -extent
                    color: "#140F172A"
                    offsetY: 1
                    blur: 3
                    radius: 12
                }
                ZvBoxShadow {
                    visible: tab.colors.shadow && root.look === ZvTabsLook.Segmented
                    anchors.fill: parent
                    anchors.margins: -extent
                    color: "#0F0F172A"
                    offsetY: 1
                    blur: 2
                    radius: 12
                }
                ZvBoxShadow {
                    visible: tab.colors.shadow && root.look === ZvTabsLook.Pill
                    anchors.fill: parent
                    anchors.margins: -extent
                    color: "#334F46E5"
                    offsetY: 2
                    blur: 6
                    radius: height / 2
                }

                Rectangle {
                    objectName: "tabBackground"
                    anchors.fill: parent
                    radius: tab.colors.fullyRounded ? height / 2 : tab.colors.radius
                    color: tab.colors.background
                    border.width: tab.colors.borderWidth
                    border.color: tab.colors.border
                    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
                    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
                }

                Item {
                    id: content
                    readonly property real room: Math.max(0, tab.width - 2 * root.padding)
                    width: Math.min(room, tab.sideWidth + label.implicitWidth)
                    height: parent.height
                    anchors.horizontalCenter: parent.horizontalCenter

                    ZvIcon {
                        id: icon
                        visible: tab.hasIcon
                        anchors.verticalCenter: parent.verticalCenter
                        icon: tab.modelData.icon
                        size: root.metrics.fontSize
                        color: tab.colors.text
                    }
                    ZvLabel {
                        id: label
                        objectName: "tabLabel"
                        x: tab.hasIcon ? root.metrics.fontSize + 8 : 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, Math.min(implicitWidth, content.room - tab.sideWidth))
                        text: qsTr(tab.modelData.label)
                        textStyle: ZvText.sans(tab.colors.text, root.metrics.fontSize, tab.selected ? 600 : 500, 1.2)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    // The count's pill, made only for a tab with a count.
                    Loader {
                        id: countPill
                        active: tab.modelData.hasCount
                        visible: active
                        x: label.x + label.width + 8
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: Rectangle {
                            objectName: "tabCount"
                            width: countText.implicitWidth + 14
                            height: countText.implicitHeight + 4
                            radius: height / 2
                            color: tab.colors.countBackground
                            ZvLabel {
                                id: countText
                                objectName: "tabCountText"
                                anchors.centerIn: parent
                                text: String(tab.modelData.count)
                                textStyle: ZvText.sans(tab.colors.countText, 10.5, 600)
                            }
                        }
                    }
                }

                ZvHover {
                    id: hover
                    objectName: "tabHover"
                    anchors.fill: parent
                    active: !tab.going && root.enabled
                    onTapped: root.changed(tab.index)
                }
            }
        }
    }
}
