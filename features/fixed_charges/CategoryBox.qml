import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// A category's square icon tile: the tone's background (its accent at 18 % in the dark theme) behind the icon;
// corners of 12 from 40 px, else 8. A tone or icon given overrides the category's own.
Rectangle {
    id: root

    property var category: null
    property real size: 32
    property real iconSize: 13
    property var tone: null
    property var icon: null
    readonly property var shownTone: tone ? tone : FixedChargeLooks.categoryTone(category)
    readonly property var shownIcon: icon ? icon : FixedChargeLooks.categoryIcon(category)

    objectName: "fcCategoryBox"
    width: size
    height: size
    radius: FixedChargeLooks.boxRadius(size)
    color: ZvTheme.isDark ? Qt.rgba(shownTone.accent.r, shownTone.accent.g, shownTone.accent.b, 0.18) : shownTone.background

    ZvIcon {
        anchors.centerIn: parent
        icon: root.shownIcon
        size: root.iconSize
        color: ZvTheme.isDark ? root.shownTone.accent : root.shownTone.text
    }
}
