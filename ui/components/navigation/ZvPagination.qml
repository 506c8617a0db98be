import QtQuick
import Orvantis.Ui

// The pagination bar under lists: a page-size select between two labels and a summary of the rows
// shown on one side, the page navigation with a window of page numbers on the other; the right
// half moves under the left when the width is short. It keeps no state: the page passes page
// (from 1), pageSize and total, handles pageRequested(page) and pageSizeRequested(size) and
// rebuilds the bar. The page is shown as given, also beyond the page count.
Item {
    id: root

    property int page: 1
    property int pageSize: 25
    property int total: 0
    /** The page sizes offered, in order. */
    property var pageSizeChoices: [25, 50, 100]
    /** French source texts, translated when drawn. */
    property string leadingLabel: "Afficher"
    property string trailingLabel: "par page"
    property real paddingH: 16
    property real paddingV: 10

    signal pageRequested(int page)
    signal pageSizeRequested(int pageSize)

    readonly property int pageCount: ZvPaging.pageCount(total, pageSize)
    readonly property int from: ZvPaging.firstRow(page, pageSize, total)
    readonly property int to: ZvPaging.lastRow(page, pageSize, total)
    readonly property var range: ZvPaging.range(page, pageCount)
    readonly property real innerWidth: Math.max(0, width - 2 * paddingH)
    readonly property bool oneLine: left.width + 8 + right.width <= innerWidth

    objectName: "pagination"
    implicitWidth: left.implicitWidth + 8 + right.implicitWidth + 2 * paddingH
    implicitHeight: (oneLine ? Math.max(left.height, right.height) : left.height + 8 + right.height) + 2 * paddingV

    component NavButton: ZvHover {
        id: nav
        property var glyph
        property string tooltip
        property int target: 1
        width: 30
        height: 30
        active: enabled
        onTapped: root.pageRequested(target)
        Accessible.role: Accessible.Button
        Accessible.name: tooltip
        Rectangle {
            x: 1
            y: 1
            width: 28
            height: 28
            radius: ZvRadius.rBase
            color: nav.hovered ? ZvTheme.hover : "transparent"
        }
        ZvIcon {
            anchors.centerIn: parent
            icon: nav.glyph
            size: 16
            color: nav.enabled ? ZvTheme.textMuted : ZvTheme.textFaint
            opacity: nav.enabled ? 1 : 0.5
        }
        ZvTooltip {
            text: nav.tooltip
        }
    }

    component PageButton: ZvHover {
        id: pageButton
        property int number: 1
        readonly property bool current: number === root.page
        width: 30
        height: 30
        onTapped: root.pageRequested(number)
        Accessible.role: Accessible.Button
        Accessible.name: String(number)
        ZvBoxShadow {
            visible: pageButton.current
            anchors.fill: fill
            anchors.margins: -extent
            radius: fill.radius
            color: "#1A000000"
            offsetY: 1
            blur: 3
        }
        Rectangle {
            id: fill
            objectName: "pageFill"
            x: 1
            y: 1
            width: 28
            height: 28
            radius: ZvRadius.rBase
            color: pageButton.current ? (ZvTheme.isDark ? "#FF6366F1" : "#FF3A0F65") : (pageButton.hovered ? ZvTheme.hover : "transparent")
        }
        ZvLabel {
            objectName: "pageNumber"
            anchors.centerIn: parent
            text: String(pageButton.number)
            textStyle: ZvText.sans(pageButton.current ? "white" : ZvTheme.textSecondary, 12, 600)
        }
    }

    ZvFlowRow {
        id: left
        objectName: "paginationLeft"
        x: root.paddingH
        y: root.paddingV + (root.oneLine ? (Math.max(left.height, right.height) - left.height) / 2 : 0)
        maxWidth: root.innerWidth
        spacing: 8
        runSpacing: 6
        components: [leadingPart, selectPart, trailingPart, summaryPart]
    }

    Component {
        id: leadingPart
        ZvLabel {
            objectName: "paginationLeading"
            text: qsTr(root.leadingLabel)
            textStyle: ZvText.sans(ZvTheme.textSecondary, 13)
        }
    }
    Component {
        id: trailingPart
        ZvLabel {
            objectName: "paginationTrailing"
            text: qsTr(root.trailingLabel)
            textStyle: ZvText.sans(ZvTheme.textSecondary, 13)
        }
    }
    Component {
        id: selectPart
        ZvSelect {
            objectName: "paginationSizeSelect"
            width: 74
            implicitWidth: 74
            compact: true
            menuMaxHeight: 320
            // The box is narrow: its menu is wider, so that each size fits beside the check mark of the chosen one.
            menuMinWidth: 104
            items: root.pageSizeChoices.map(choice => ({ "value": choice, "label": String(choice) }))
            value: root.pageSize
            // No value answered: the page size stays what it is.
            onChanged: picked => root.pageSizeRequested(picked === null || picked === undefined ? root.pageSize : picked)
        }
    }
    Component {
        id: summaryPart
        Item {
            implicitWidth: summary.implicitWidth + 4
            implicitHeight: summary.implicitHeight
            Row {
                id: summary
                objectName: "paginationSummary"
                x: 4
                ZvLabel { text: qsTr("Affichage de "); textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
                ZvLabel { objectName: "paginationFrom"; text: Ops.number(root.from); textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 600) }
                ZvLabel { text: qsTr(" à "); textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
                ZvLabel { objectName: "paginationTo"; text: Ops.number(root.to); textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 600) }
                ZvLabel { text: qsTr(" sur "); textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
                ZvLabel { objectName: "paginationTotal"; text: Ops.number(root.total); textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 600) }
                ZvLabel { text: qsTr(" résultats"); textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
            }
        }
    }

    Item {
        id: right
        objectName: "paginationRight"
        x: root.paddingH + (root.oneLine ? root.innerWidth - width : 0)
        y: root.paddingV + (root.oneLine ? (Math.max(left.height, right.height) - height) / 2 : left.height + 8)
        width: root.pageCount < 2 ? single.implicitWidth : pages.implicitWidth
        height: root.pageCount < 2 ? single.implicitHeight : pages.implicitHeight

        ZvLabel {
            id: single
            objectName: "paginationSingle"
            visible: root.pageCount < 2
            text: qsTr("Page unique")
            textStyle: ZvText.sans(ZvTheme.textFaint, 12)
            font.italic: true
        }
        // The page buttons, made only when there are pages to go to.
        Loader {
            id: pages
            objectName: "paginationPages"
            active: root.pageCount >= 2
            visible: active
            sourceComponent: Row {
                NavButton { objectName: "paginationFirst"; glyph: "first_page"; tooltip: qsTr("Première page"); target: 1; enabled: root.page > 1 }
                NavButton { objectName: "paginationPrevious"; glyph: "chevron_left"; tooltip: qsTr("Précédent"); target: root.page - 1; enabled: root.page > 1 }
                Repeater {
                    model: root.range
                    delegate: Item {
                        required property int modelData
                        readonly property bool isGap: modelData === ZvPaging.gap
                        objectName: isGap ? "paginationGap" : "paginationPage" + modelData
                        width: isGap ? 28 : 30
                        height: 30
                        ZvLabel {
                            visible: parent.isGap
                            anchors.centerIn: parent
                            text: "..."
                            textStyle: ZvText.sans(ZvTheme.textMuted, 12)
                        }
                        PageButton {
                            visible: !parent.isGap
                            number: parent.modelData
                        }
                    }
                }
                NavButton { objectName: "paginationNext"; glyph: "chevron_right"; tooltip: qsTr("Suivant"); target: root.page + 1; enabled: root.page < root.pageCount }
                NavButton { objectName: "paginationLast"; glyph: "last_page"; tooltip: qsTr("Dernière page"); target: root.pageCount; enabled: root.page < root.pageCount }
            }
        }
    }
}
