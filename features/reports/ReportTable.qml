import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvantis.Ui
import Orvantis.Reports

// A report table: the header line in capitals, the rows (or the placeholder, or the empty message) up to the body's
// maximum height and scrolling beyond, and the footer line when rows show and a column has a footer. Each column is
// {label, flex, right, footer, footerColor, cell: Component}; a cell Component sees `row` and `column`. With a
// minimum width above the room given, the whole table keeps that width and scrolls sideways.
Item {
    id: root

    property var columns: []
    property var rows: []
    property bool loading: false
    property var emptyMessage: undefined
    property real maxBodyHeight: 288
    property real minWidth: 0

    readonly property bool hasFooter: !loading && rows.length > 0 && columns.some(c => c.footer !== undefined && c.footer !== null)
    readonly property real tableWidth: minWidth > 0 && width < minWidth ? minWidth : width
    readonly property real totalFlex: columns.reduce((sum, c) => sum + (c.flex || 1), 0)
    readonly property color headerBg: ZvTheme.isDark ? ZvTheme.surface : "#F9FAFB"

    function cellWidth(index) {
        const inner = root.tableWidth - 24 - 8 * Math.max(0, root.columns.length - 1);
        return inner * (root.columns[index].flex || 1) / Math.max(1, root.totalFlex);
    }
    function cellX(index) {
        let x = 12;
        for (let i = 0; i < index; ++i)
            x += root.cellWidth(i) + 8;
        return x;
    }

    implicitHeight: table.height + (sideways.contentWidth > sideways.width ? 8 : 0)

    Flickable {
        id: sideways
        width: parent.width
        height: table.height
        contentWidth: root.tableWidth
        contentHeight: table.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: contentWidth > width
        Basic.ScrollBar.horizontal: ZvScrollBar { policy: sideways.contentWidth > sideways.width ? Basic.ScrollBar.AlwaysOn : Basic.ScrollBar.AlwaysOff }

        Column {
            id: table
            width: root.tableWidth

            Rectangle {
                objectName: "reportTableHeader"
                width: parent.width
                height: 30
                color: root.headerBg
                Repeater {
                    model: root.columns.length
                    ZvLabel {
                        required property int index
                        x: root.cellX(index)
                        width: root.cellWidth(index)
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(root.columns[index].label).toUpperCase()
                        horizontalAlignment: root.columns[index].right ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textStyle: ZvText.sans(ZvTheme.textMuted, 10, Font.Medium)
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: ZvTheme.border }

            ZvSkeletonLines {
                visible: root.loading
                x: 12
                width: parent.width - 24
                height: visible ? implicitHeight + 16 : 0
                lines: 4
            }
            Item {
                objectName: "reportTableEmpty"
                visible: !root.loading && root.rows.length === 0
                width: parent.width
                height: visible ? 56 : 0
                ZvLabel {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.emptyMessage === undefined ? qsTr("Aucune donnée pour la période sélectionnée.") : root.emptyMessage
                    textStyle: ZvText.sm(ZvTheme.textMuted)
                }
            }
            ZvListView {
                id: list
                objectName: "reportTableRows"
                visible: !root.loading && root.rows.length > 0
                width: parent.width
                height: visible ? Math.min(contentHeight, root.maxBodyHeight) : 0
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                model: visible ? root.rows : []
                delegate: Item {
                    id: line
                    required property var modelData
                    required property int index
                    width: list.width
                    height: 36
                    Rectangle { visible: line.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                    Item {
                        id: cells
                        anchors.fill: parent
                        Repeater {
                            model: root.columns.length
                            Loader {
                                required property int index
                                readonly property var row: line.modelData
                                readonly property var column: root.columns[index]
                                x: root.cellX(index)
                                y: (line.height - height) / 2
                                width: root.cellWidth(index)
                                sourceComponent: root.columns[index].cell
                            }
                        }
                    }
                }
            }
            Rectangle { visible: root.hasFooter; width: parent.width; height: 1; color: ZvTheme.border }
            Rectangle {
                objectName: "reportTableFooter"
                visible: root.hasFooter
                width: parent.width
                height: visible ? 32 : 0
                color: root.headerBg
                Repeater {
                    model: root.hasFooter ? root.columns.length : 0
                    ZvLabel {
                        required property int index
                        x: root.cellX(index)
                        width: root.cellWidth(index)
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.columns[index].footer === undefined || root.columns[index].footer === null ? "" : root.columns[index].footer
                        horizontalAlignment: root.columns[index].right ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textStyle: ZvText.xs(root.columns[index].footerColor || ZvTheme.textPrimary, Font.DemiBold)
                    }
                }
            }
        }
    }
}
