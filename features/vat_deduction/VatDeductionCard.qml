import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.VatDeduction

// One top purchase category: a tinted header with its icon, name, sub-category count and default rate, and its rate
// controls; then its sub-categories (name, default rate, the accountant's lock, their own controls) or "Aucune
// sous-catégorie".
Rectangle {
    id: root

    property var row: ({})
    property VatDeductionPageState pageState: null
    readonly property bool compact: (Window.width > 0 ? Window.width : width) < 420
    readonly property var children_: row.children || []

    objectName: "vatDeductionCard"
    implicitHeight: column.implicitHeight
    radius: 16
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border
    clip: true

    Column {
        id: column
        width: parent.width
        topPadding: 1

        // The band sits inside the card's border, rounded at the top only: its rounded tint runs one radius
        // past the band's foot and is cut there.
        Item {
            x: 1
            width: parent.width - 2
            height: header.implicitHeight + 27
            clip: true
            Rectangle {
                width: parent.width
                height: parent.height + radius
                radius: 15
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.16) : "#EEF2FF" }
                    GradientStop { position: 1; color: ZvTheme.isDark ? Qt.rgba(0.55, 0.36, 0.96, 0.16) : "#F5F3FF" }
                }
            }
            Item {
                id: header
                x: 15
                y: 13
                width: parent.width - 32
                implicitHeight: Math.max(40, texts.implicitHeight, controls.implicitHeight)
                ZvIconBox {
                    id: iconBox
                    anchors.verticalCenter: parent.verticalCenter
                    size: 40
                    icon: root.row.icon
                    gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    iconColor: "white"
                }
                Column {
                    id: texts
                    anchors.left: iconBox.right
                    anchors.leftMargin: 12
                    anchors.right: controls.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ZvLabel { objectName: "vatDeductionCardName"; width: parent.width; text: root.row.name; textFormat: Text.PlainText; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold) }
                    ZvLabel { objectName: "vatDeductionCardLine"; width: parent.width; text: root.row.line; wrapMode: Text.Wrap; textStyle: ZvText.xs(ZvTheme.textSecondary) }
                }
                VatDeductionRateControls {
                    id: controls
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    row: root.row
                    topLevel: true
                    compact: root.compact
                    pageState: root.pageState
                }
            }
        }

        Column {
            visible: root.children_.length === 0
            width: parent.width
            topPadding: 20
            bottomPadding: 20
            spacing: 6
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.regular(0xF07C); size: 20; color: ZvTheme.textMuted }
            ZvLabel { objectName: "vatDeductionNoChildren"; anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Aucune sous-catégorie"); textStyle: ZvText.sm(ZvTheme.textMuted) }
        }

        Repeater {
            model: root.children_
            Rectangle {
                id: sub
                required property var modelData
                required property int index
                objectName: "vatDeductionSubRow"
                width: column.width
                height: subRow.implicitHeight + 20
                color: subHover.hovered ? ZvTheme.hover : modelData.locked ? Qt.rgba(ZvTheme.surfaceAlt.r, ZvTheme.surfaceAlt.g, ZvTheme.surfaceAlt.b, 0.5) : "transparent"
                HoverHandler { id: subHover }
                ZvDivider { visible: sub.index > 0; width: parent.width }
                Item {
                    id: subRow
                    x: 16
                    y: 10
                    width: parent.width - 32
                    implicitHeight: Math.max(28, subTexts.implicitHeight, subControls.implicitHeight)
                    ZvIconBox {
                        id: subIcon
                        anchors.verticalCenter: parent.verticalCenter
                        size: 28
                        icon: sub.modelData.icon
                        backgroundColor: ZvTheme.accentSoft
                        iconColor: ZvTheme.accent
                    }
                    Column {
                        id: subTexts
                        anchors.left: subIcon.right
                        anchors.leftMargin: 10
                        anchors.right: subControls.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1
                        ZvLabel { width: parent.width; text: sub.modelData.name; textFormat: Text.PlainText; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                        Flow {
                            width: parent.width
                            spacing: 0
                            ZvLabel { text: sub.modelData.line; textStyle: ZvText.xs(ZvTheme.textMuted) }
                            ZvLabel { objectName: "vatDeductionLockedLine"; visible: sub.modelData.locked; text: " · " + qsTr("Verrouillé par votre comptable"); textStyle: ZvText.xs("#DC2626") }
                        }
                    }
                    VatDeductionRateControls {
                        id: subControls
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        row: sub.modelData
                        compact: root.compact
                        pageState: root.pageState
                    }
                }
            }
        }
    }
}
