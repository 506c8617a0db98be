import QtQuick
import Orvantis.Ui
import Orvantis.Depreciations

// A category pill on the category's background: the icon and the label (the backend's when given), or, upper, the
// label alone in capitals.
Rectangle {
    id: root

    property var category: null
    property string label
    property bool upper: false
    readonly property var colors: DepreciationFormats.categoryColors(ZvTheme.isDark, category)
    readonly property string shownLabel: label.length > 0 ? label : DepreciationFormats.categoryLabel(category)

    objectName: "depCategoryChip"
    clip: true
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 6
    radius: 8
    color: colors.background

    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        spacing: 5
        ZvIcon {
            visible: !root.upper
            anchors.verticalCenter: parent.verticalCenter
            icon: DepreciationFormats.categoryIcon(root.category)
            size: 10
            color: root.colors.foreground
        }
        ZvLabel {
            objectName: "depCategoryChipLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 16 - (root.upper ? 0 : 15))
            text: root.upper ? root.shownLabel.toUpperCase() : root.shownLabel
            textFormat: Text.PlainText
            textStyle: root.upper ? ZvText.upper(root.colors.foreground, 9, 0.04, Font.Bold) : ZvText.tiny(root.colors.foreground, Font.Medium)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
