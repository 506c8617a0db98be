import QtQuick
import Orvantis.Ui

// One bank account choice of a point of sale: the no-account choice (a minus sign) or an account
// (bank icon on indigo), its title with the "Défaut" badge, the masked IBAN; green when selected.
// Taps only with a tap action.
Rectangle {
    id: root

    property bool selected: false
    property string title
    property string subtitle
    property bool isDefault: false
    property var onTap: null
    /** The no-account choice: its title is the word "Aucun" in the interface's language. */
    readonly property bool noAccount: title === qsTr("Aucun")
    readonly property bool tappable: typeof onTap === "function"

    implicitHeight: 64
    radius: 12
    color: selected ? Qt.rgba(0.06, 0.73, 0.51, ZvTheme.isDark ? 0.14 : 0.08) : ZvTheme.surface
    border.width: 1
    border.color: selected ? "#FF10B981" : (hover.hovered && tappable ? ZvTheme.textMuted : ZvTheme.border)
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    Rectangle {
        id: box
        objectName: "storeBankChoiceIcon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 10
        color: root.noAccount ? ZvTheme.surfaceAlt : "#FF4F46E5"
        ZvIcon {
            anchors.centerIn: parent
            icon: root.noAccount ? ZvIcons.solid(0xF068) : ZvIcons.solid(0xF19C)
            size: 16
            color: root.noAccount ? ZvTheme.textMuted : "white"
        }
    }
    Column {
        anchors.left: box.right
        anchors.leftMargin: 12
        anchors.right: check.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Row {
            width: parent.width
            spacing: 6
            ZvLabel {
                objectName: "storeBankChoiceTitle"
                width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + 6 : 0))
                text: root.title
                textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                elide: Text.ElideRight
            }
            ZvBadge { id: badge; visible: root.isDefault; text: qsTr("Défaut"); variant: ZvBadgeVariant.Warning; size: ZvBadgeSize.Sm }
        }
        ZvLabel {
            width: parent.width
            text: root.subtitle
            textStyle: ZvText.mono(ZvTheme.textMuted, 11, 400)
            elide: Text.ElideRight
        }
    }
    ZvIcon {
        id: check
        visible: root.selected
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: root.selected ? 18 : 0
        icon: ZvIcons.solid(0xF058)
        size: 18
        color: "#FF10B981"
    }
    ZvHover { id: hover; anchors.fill: parent; focusRadius: 12; active: root.tappable; onTapped: root.onTap() }
}
