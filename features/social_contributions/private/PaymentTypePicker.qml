import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The payment types as tiles (image, else a card icon, and the name); the chosen one outlined in the accent
// colour. More than 3 types: 4 columns from 330 wide, 3 below; 1 to 3: one column each; "-" without any.
Item {
    id: root

    property var paymentTypes: []
    property var selectedId: null
    property color accent: "#0D9488"
    readonly property int count: paymentTypes ? paymentTypes.length : 0
    readonly property int columns: count > 3 ? (width >= 330 ? 4 : 3) : Math.max(1, count)
    readonly property real tileWidth: (width - 8 * (columns - 1)) / columns

    signal picked(var paymentType)

    objectName: "scPaymentTypePicker"
    width: parent ? parent.width : 320
    implicitHeight: count === 0 ? empty.implicitHeight : flow.implicitHeight

    ZvLabel { id: empty; visible: root.count === 0; text: "-"; textStyle: ZvText.sm(ZvTheme.textFaint) }
    Flow {
        id: flow
        width: parent.width
        spacing: 8
        Repeater {
            model: root.paymentTypes
            Rectangle {
                id: tile
                required property var modelData
                readonly property bool selected: root.selectedId !== null && root.selectedId !== undefined && modelData.id === root.selectedId
                objectName: "scPaymentTypeTile"
                width: root.tileWidth
                height: 62
                radius: 10
                color: selected || tileHover.hovered ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, ZvTheme.isDark ? 0.16 : 0.08) : "transparent"
                border.width: selected ? 2 : 1
                border.color: selected ? root.accent : (tileHover.hovered ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.5) : ZvTheme.border)
                ZvHover { id: tileHover; anchors.fill: parent; onTapped: root.picked(tile.modelData) }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 12
                    spacing: 4
                    ZvRemoteImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 20
                        path: tile.modelData.image ? tile.modelData.image : null
                        fallback: Component { ZvIcon { icon: ZvIcons.solid(0xF09D); size: 16; color: ZvTheme.textFaint } }
                    }
                    ZvLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.modelData.name
                        textFormat: Text.PlainText
                        textStyle: ZvText.xs(tile.selected ? ZvTheme.textPrimary : ZvTheme.textSecondary)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
