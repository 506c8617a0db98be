import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// What Peppol is, folded by default: a tap on the header unfolds the sentence and three tiles.
Rectangle {
    id: root

    property bool expanded: false

    objectName: "peppolAbout"
    height: head.height + (expanded ? aboutBody.implicitHeight + 16 : 0)
    radius: 16
    clip: true
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border

    Item {
        id: head
        width: parent.width
        height: Math.max(68, headTexts.implicitHeight + 24)
        Rectangle {
            id: aboutTile
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 10
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FF0EA5E9" }
                GradientStop { position: 1; color: "#FF6366F1" }
            }
            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF059); size: 15; color: "white" }
        }
        Column {
            id: headTexts
            anchors.left: aboutTile.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvLabel { width: parent.width; text: qsTr("À propos de Peppol"); wrapMode: Text.WordWrap; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
            ZvLabel { width: parent.width; text: qsTr("Découvrez les avantages de la facturation électronique"); wrapMode: Text.WordWrap; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
        ZvIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF078)
            size: 12
            rotation: root.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
        ZvHover { anchors.fill: parent; onTapped: root.expanded = !root.expanded }
    }
    Column {
        id: aboutBody
        visible: root.expanded
        x: 16
        y: head.height
        width: parent.width - 32
        spacing: 12
        ZvLabel {
            width: parent.width
            text: qsTr("Peppol est un réseau international permettant des échanges électroniques sécurisés.")
            wrapMode: Text.WordWrap
            textStyle: ZvText.sm(ZvTheme.textSecondary)
        }
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: [
                    { label: qsTr("Conformité européenne"), icon: 0xF0AC, color: "#FF6366F1", bg: "#246366F1" },
                    { label: qsTr("Échanges sécurisés"), icon: 0xF3ED, color: "#FF10B981", bg: "#2410B981" },
                    { label: qsTr("Réduction des coûts"), icon: 0xF51E, color: "#FFF59E0B", bg: "#24F59E0B" }
                ]
                delegate: Rectangle {
                    required property var modelData
                    width: Math.min(220, aboutBody.width)
                    height: 52
                    radius: 12
                    color: ZvTheme.surfaceAlt
                    Rectangle {
                        id: aboutIcon
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        radius: 8
                        color: modelData.bg
                        ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(modelData.icon); size: 14; color: modelData.color }
                    }
                    ZvLabel {
                        anchors.left: aboutIcon.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        wrapMode: Text.WordWrap
                        textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
                    }
                }
            }
        }
    }
}
