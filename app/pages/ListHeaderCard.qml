import QtQuick
import Orvantis.Ui

// The card at the top of a list page: the gradient icon tile, the title and subtitle, an optional
// corner component, then (when there are tools) a divider and the tool band: the leading tools
// from the left and the trailing ones at the right when the band is 760 wide, else below them.
Rectangle {
    id: root

    property var icon: null
    property string title
    property string subtitle
    property alias leading: leadingFlow.data
    property alias trailing: trailingFlow.data
    property bool tinted: false
    property Component corner: null
    readonly property bool hasTools: leadingFlow.children.length > 0 || trailingFlow.children.length > 0
    readonly property bool wideBand: width >= 760

    // The width of a tool list laid out on one row.
    function toolsWidth(flow) {
        let total = 0;
        for (let i = 0; i < flow.children.length; ++i)
            total += flow.children[i].width + (i > 0 ? flow.spacing : 0);
        return total;
    }

    implicitHeight: top.height + (hasTools ? 1 + band.height : 0)
    radius: 20
    color: ZvTheme.surface
    border.color: ZvTheme.isDark ? ZvTheme.border : Qt.rgba(ZvTheme.border.r, ZvTheme.border.g, ZvTheme.border.b, 0.7)
    clip: true

    Item {
        id: top
        width: parent.width
        height: Math.max(40, texts.implicitHeight) + 40
        ZvIconBox {
            id: tile
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            icon: root.icon
            iconColor: "white"
            gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: 12
            anchors.right: cornerLoader.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvLabel {
                objectName: "listHeaderTitle"
                width: parent.width
                text: root.title
                textStyle: ZvText.lg(ZvTheme.textPrimary, 700)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ZvLabel {
                width: parent.width
                visible: text.length > 0
                text: root.subtitle
                textStyle: ZvText.sm(ZvTheme.textMuted)
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
        Loader {
            id: cornerLoader
            anchors.right: parent.right
            anchors.rightMargin: item ? 20 : 0
            anchors.verticalCenter: parent.verticalCenter
            width: item ? item.implicitWidth : 0
            sourceComponent: root.corner
        }
    }
    Rectangle {
        y: top.height
        width: parent.width
        height: 1
        visible: root.hasTools
        color: ZvTheme.divider
    }
    Rectangle {
        id: band
        y: top.height + 1
        width: parent.width
        visible: root.hasTools
        height: (root.wideBand ? Math.max(leadingFlow.height, trailingFlow.height) : leadingFlow.height + (trailingFlow.children.length > 0 && leadingFlow.children.length > 0 ? 8 : 0) + trailingFlow.height) + 24
        color: !root.tinted ? "transparent" : ZvTheme.isDark ? Qt.rgba(ZvTheme.surfaceAlt.r, ZvTheme.surfaceAlt.g, ZvTheme.surfaceAlt.b, 0.5) : Qt.rgba(0.976, 0.98, 0.984, 0.6)

        Flow {
            id: leadingFlow
            x: 16
            y: 12
            width: root.wideBand ? band.width - 32 - trailingFlow.width - (trailingFlow.children.length > 0 ? 12 : 0) : band.width - 32
            spacing: 8
        }
        Flow {
            id: trailingFlow
            x: root.wideBand ? band.width - 16 - width : 16
            y: root.wideBand ? 12 : 12 + leadingFlow.height + (leadingFlow.children.length > 0 && children.length > 0 ? 8 : 0)
            width: root.wideBand ? Math.min(root.toolsWidth(trailingFlow), band.width / 2) : band.width - 32
            spacing: 8
            layoutDirection: root.wideBand ? Qt.RightToLeft : Qt.LeftToRight
        }
    }
}
