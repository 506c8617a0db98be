import QtQuick
import Orvantis.Ui
import Orvantis.Integrations

// The generic body: the web-only banner, the information rows, the related screen and "Installer" unless active.
Column {
    id: root

    required property IntegrationDetailState detail

    spacing: 16

    ZvBanner {
        width: parent.width
        variant: ZvBannerVariant.Indigo
        icon: ZvIcons.solid(0xF05A)
        title: qsTr("Configuration sur le web")
        message: qsTr("La connexion et les réglages de {name} (identifiants, autorisations, synchronisation) se font pour le moment sur la version web.").replace("{name}", root.detail.name)
        action: Component {
            ZvButton { label: qsTr("Configurer sur le web"); icon: ZvIcons.solid(0xF08E); size: ZvButtonSize.Sm; onClicked: root.detail.openWeb(root.detail.slug) }
        }
    }

    ZvCard {
        width: parent.width
        padding: 20
        IntegrationSection {
            width: parent.width
            icon: ZvIcons.solid(0xF05A)
            title: "Informations"
            Repeater {
                model: root.detail.infoRows
                Item {
                    id: infoRow
                    required property var modelData
                    objectName: "integrationInfo_" + modelData.kind
                    width: parent.width
                    height: Math.max(rowLabel.implicitHeight, valueBox.height) + 16
                    ZvLabel { id: rowLabel; y: 8; width: 140; text: infoRow.modelData.label; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    Item {
                        id: valueBox
                        x: 140
                        y: 8
                        width: parent.width - 140
                        height: childrenRect.height
                        ZvLabel {
                            visible: infoRow.modelData.kind === "category" || infoRow.modelData.kind === "version"
                            width: parent.width
                            text: visible ? infoRow.modelData.value : ""
                            textStyle: ZvText.sm(ZvTheme.textPrimary)
                        }
                        ZvBadge {
                            visible: infoRow.modelData.kind === "type"
                            text: visible ? infoRow.modelData.value.label : ""
                            icon: visible ? infoRow.modelData.value.icon : null
                            variant: visible ? infoRow.modelData.value.variant : ZvBadgeVariant.Neutral
                            size: ZvBadgeSize.Sm
                        }
                        ZvBadge { visible: infoRow.modelData.kind === "status"; text: qsTr("Actif"); variant: ZvBadgeVariant.Success; dot: true; size: ZvBadgeSize.Sm }
                        Flow {
                            visible: infoRow.modelData.kind === "tags"
                            width: parent.width
                            spacing: 4
                            Repeater {
                                model: infoRow.modelData.kind === "tags" ? infoRow.modelData.value : []
                                Rectangle {
                                    required property string modelData
                                    width: tag.implicitWidth + 12
                                    height: 20
                                    radius: 6
                                    color: ZvTheme.surfaceAlt
                                    ZvLabel { id: tag; anchors.centerIn: parent; text: modelData; textStyle: ZvText.tiny(ZvTheme.textSecondary) }
                                }
                            }
                        }
                        ZvLink {
                            visible: infoRow.modelData.kind === "documentation"
                            label: visible ? infoRow.modelData.value : ""
                            onClicked: root.detail.openAddress(infoRow.modelData.value)
                        }
                    }
                }
            }
            Item { width: 1; height: 8; visible: root.detail.description.length > 0 }
            ZvLabel {
                visible: root.detail.description.length > 0
                width: parent.width
                text: root.detail.description
                wrapMode: Text.Wrap
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
        }
    }

    ZvCard {
        objectName: "integrationRelated"
        visible: root.detail.related.path !== undefined
        width: parent.width
        padding: 16
        Row {
            width: parent.width
            spacing: 12
            ZvIconBox {
                size: 40
                icon: root.detail.related.icon !== undefined ? root.detail.related.icon : null
                iconColor: "white"
                gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40 - 24 - openButton.width
                text: root.detail.related.label !== undefined ? root.detail.related.label : ""
                elide: Text.ElideRight
                textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
            }
            ZvButton {
                id: openButton
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Ouvrir")
                icon: ZvIcons.solid(0xF061)
                variant: ZvButtonVariant.Outline
                size: ZvButtonSize.Sm
                onClicked: root.detail.go(root.detail.related.path)
            }
        }
    }

    ZvButton {
        objectName: "integrationInstall"
        visible: root.detail.state !== 0 /* active */
        label: qsTr("Installer")
        icon: ZvIcons.solid(0x2B)
        variant: ZvButtonVariant.Gradient
        pill: true
        onClicked: root.detail.webOnly("Installer", root.detail.slug)
    }
}
