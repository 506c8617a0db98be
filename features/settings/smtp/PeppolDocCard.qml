import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One direction of exchange: a header band with the icon, the title, the active pill and the
// description, then the document kinds as chips, or the empty text in italics.
Rectangle {
    id: root

    property var icon
    property string title
    property string description
    property bool active
    property color tint
    property string sectionLabel
    property var chips: []
    property string emptyText: qsTr("Aucun type de document configuré")
    property real minHeight: 0
    readonly property real naturalHeight: band.height + body.implicitHeight + 32

    height: Math.max(minHeight, naturalHeight)
    radius: 16
    clip: true
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border

    Rectangle {
        id: band
        width: parent.width
        height: bandColumn.implicitHeight + 32
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: ZvTheme.isDark ? ZvTheme.surfaceAlt : root.tint }
            GradientStop { position: 1; color: ZvTheme.isDark ? ZvTheme.surface : "#FFFFFFFF" }
        }
        Column {
            id: bandColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8
            Row {
                spacing: 12
                width: parent.width
                Rectangle {
                    id: docTile
                    width: 40
                    height: 40
                    radius: 10
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#FF6366F1" }
                        GradientStop { position: 1; color: "#FF8B5CF6" }
                    }
                    ZvIcon { anchors.centerIn: parent; icon: root.icon; size: 16; color: "white" }
                }
                Column {
                    width: parent.width - 52
                    spacing: 4
                    ZvLabel { width: parent.width; text: root.title; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                    PeppolDotPill { pill: true; active: root.active; label: root.active ? qsTr("Actif") : qsTr("Inactif") }
                }
            }
            ZvLabel {
                width: parent.width
                text: root.description
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
    }
    Column {
        id: body
        x: 16
        y: band.height + 16
        width: parent.width - 32
        spacing: 10
        ZvLabel { text: root.sectionLabel.toUpperCase(); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
        Flow {
            objectName: "peppolChips"
            visible: root.chips.length > 0
            width: parent.width
            spacing: 8
            Repeater {
                model: root.chips
                delegate: Rectangle {
                    required property string modelData
                    objectName: "peppolChip"
                    width: chipRow.implicitWidth + 20
                    height: 28
                    radius: 8
                    color: ZvTheme.surfaceAlt
                    border.width: 1
                    border.color: ZvTheme.border
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF15C); size: 11; color: "#FF6366F1" }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData; textStyle: ZvText.xs(ZvTheme.textPrimary, 500) }
                    }
                }
            }
        }
        ZvLabel {
            objectName: "peppolChipsEmpty"
            visible: root.chips.length === 0
            width: parent.width
            text: root.emptyText
            font.italic: true
            wrapMode: Text.WordWrap
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
}
