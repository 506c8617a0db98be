import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One bank card of the banking section: its picture, name and type, masked number, holder and linked account, a chip
// about its statements, and the actions. The default card is tinted violet; an inactive one is grey at 60 %.
Item {
    id: root

    required property var row
    required property BankingSectionState section

    implicitHeight: card.implicitHeight + 10

    Rectangle {
        id: card
        y: 10
        width: parent.width
        implicitHeight: Math.max(body.implicitHeight, actions.implicitHeight) + 32
        height: implicitHeight
        radius: 16
        opacity: root.row.isActive ? 1 : 0.6
        color: !root.row.isActive ? (ZvTheme.isDark ? "#FF1F2937" : "#FFF3F4F6")
            : root.row.isDefault ? (ZvTheme.isDark ? Qt.rgba(0.55, 0.36, 0.96, 0.12) : "#FFF5F3FF") : ZvTheme.surface
        border.width: root.row.isDefault ? 2 : 1
        border.color: root.row.isDefault ? Qt.rgba(0.55, 0.36, 0.96, ZvTheme.isDark ? 0.5 : 0.35) : ZvTheme.border

        BankCardVisual { id: visual; x: 16; y: 16; brand: root.row.brand }
        Column {
            id: body
            anchors.left: visual.right
            anchors.leftMargin: 12
            anchors.right: actions.left
            anchors.rightMargin: 8
            y: 16
            spacing: 6
            Row {
                width: parent.width
                spacing: 8
                ZvLabel {
                    objectName: "bankCardTitle"
                    width: Math.min(implicitWidth, parent.width - typeBadge.width - 8)
                    elide: Text.ElideRight
                    text: root.row.title
                    textStyle: ZvText.base(ZvTheme.textPrimary, 700)
                }
                ZvBadge {
                    id: typeBadge
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.row.typeLabel
                    size: ZvBadgeSize.Sm
                    variant: ZvBadgeVariant.Purple
                }
            }
            ZvLabel { text: root.row.masked; textStyle: ZvText.mono(ZvTheme.textMuted, 12) }
            Row {
                width: parent.width
                spacing: 8
                Repeater {
                    model: [{ caption: qsTr("Titulaire"), value: root.row.holder, name: "bankCardHolder" },
                        { caption: qsTr("Compte lié"), value: root.row.linked, name: "bankCardLinked" }]
                    delegate: Rectangle {
                        required property var modelData
                        width: (body.width - 8) / 2
                        height: detail.implicitHeight + 12
                        radius: 10
                        color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF9FAFB"
                        border.width: 1
                        border.color: ZvTheme.border
                        Column {
                            id: detail
                            x: 8
                            y: 6
                            width: parent.width - 16
                            ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: modelData.caption.toUpperCase(); textStyle: ZvText.upper(ZvTheme.textMuted, 10) }
                            ZvLabel { objectName: modelData.name; width: parent.width; elide: Text.ElideRight; text: modelData.value; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                        }
                    }
                }
            }
            BankingChip {
                objectName: root.row.linkedInList ? "bankCardStatements" : "bankCardReports"
                icon: ZvIcons.solid(0xF15C)
                label: root.row.linkedInList ? qsTr("Extraits bancaires") : qsTr("Relevés de carte")
                suffix: root.row.linkedInList ? qsTr("(compte lié)") : ""
                foreground: root.row.linkedInList ? "#FF2563EB" : "#FF7C3AED"
                background: root.row.linkedInList ? "#FFEFF6FF" : "#FFF5F3FF"
                borderColor: root.row.linkedInList ? "#FFBFDBFE" : "#FFDDD6FE"
                tooltip: root.row.linkedInList ? qsTr("Les extraits bancaires se gèrent sur le web pour le moment.")
                                               : qsTr("Les relevés de carte se gèrent sur le web pour le moment.")
            }
        }
        Column {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 16
            spacing: 6
            ZvIconButton {
                objectName: "bankCardSetDefault"
                visible: !root.row.isDefault
                size: 32
                icon: ZvIcons.regular(0xF005)
                tooltip: qsTr("Définir par défaut")
                onClicked: root.section.setDefaultCard(root.row.id)
            }
            Item {
                visible: root.row.isDefault
                width: 32
                height: 32
                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF005); size: 15; color: "#FFF59E0B" }
                ZvTooltip { text: qsTr("Carte par défaut") }
            }
            ZvIconButton {
                objectName: "bankCardEdit"
                size: 32
                icon: ZvIcons.solid(0xF303)
                tooltip: qsTr("Modifier la carte")
                onClicked: root.section.openCard(root.row.id)
            }
            ZvIconButton {
                objectName: "bankCardToggle"
                size: 32
                icon: root.row.isActive ? ZvIcons.regular(0xF070) : ZvIcons.regular(0xF06E)
                tooltip: root.row.isActive ? qsTr("Désactiver la carte") : qsTr("Activer la carte")
                onClicked: root.section.toggleCard(root.row.id)
            }
            ZvIconButton {
                objectName: "bankCardDelete"
                visible: root.row.canDelete
                size: 32
                icon: ZvIcons.regular(0xF2ED)
                iconColor: "#FFDC2626"
                tooltip: qsTr("Supprimer la carte")
                onClicked: root.section.deleteCard(root.row.id)
            }
        }
    }
    BankingFloatingBadge {
        visible: root.row.isDefault
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 0
        label: qsTr("Par défaut")
        icon: ZvIcons.solid(0xF005)
        colors: ["#FF8B5CF6", "#FF7C3AED"]
    }
    BankingFloatingBadge {
        visible: !root.row.isActive
        x: 16
        y: 0
        label: qsTr("Inactif")
        icon: ZvIcons.solid(0xF04C)
        colors: ["#FF9CA3AF", "#FF6B7280"]
    }
}
