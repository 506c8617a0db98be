import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The header of a mail settings card: a 40 px gradient tile with the white icon, the title over the
// subtitle, an optional trailing component; the band fades from the tint to the surface.
Rectangle {
    id: root

    property var icon
    property string title
    property string subtitle
    property color startColor
    property color endColor
    property color tint
    property Component trailing: null

    implicitHeight: Math.max(72, titles.implicitHeight + 32)
    height: implicitHeight
    // Rounded at the top to sit inside the card's corners; the square band below squares the bottom.
    radius: 15
    gradient: band
    Gradient {
        id: band
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: ZvTheme.isDark ? Qt.tint(ZvTheme.surface, Qt.rgba(root.startColor.r, root.startColor.g, root.startColor.b, 0.12)) : root.tint }
        GradientStop { position: 1; color: ZvTheme.surface }
    }
    Rectangle { z: -1; anchors.bottom: parent.bottom; width: parent.width; height: 16; gradient: band }

    // The tile's gradient runs from its top left to its bottom right corner, over a soft shadow of its first colour.
    ZvBoxShadow {
        anchors.fill: tile
        anchors.margins: -extent
        radius: tile.radius
        color: Qt.rgba(root.startColor.r, root.startColor.g, root.startColor.b, 0.3)
        offsetY: 4
        blur: 10
    }
    SettingsGradientIcon {
        id: tile
        objectName: "smtpCardTile"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        iconSize: 18
        icon: root.icon
        from: root.startColor
        to: root.endColor
    }
    Column {
        id: titles
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: trailingSlot.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        // Wrapped between words, and inside a word (a host name) that is wider than a phone leaves them.
        ZvLabel { width: parent.width; text: root.title; textStyle: ZvText.sm(ZvTheme.textPrimary, 700); wrapMode: Text.Wrap }
        ZvLabel { width: parent.width; text: root.subtitle; textStyle: ZvText.xs(ZvTheme.textMuted); wrapMode: Text.Wrap }
    }
    Loader {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.trailing
        width: item ? item.implicitWidth : 0
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
}
