import QtQuick
import Orvantis.Ui
import Orvantis.Integrations

// The header of an integration's page: back, logo, name and description, the state pill and "Ouvrir sur le web";
// on a phone the pill and the button sit under the name.
ZvCard {
    id: root

    required property IntegrationDetailState detail
    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)

    padding: 16

    Item {
        width: parent.width
        height: root.mobile ? mainRow.height + 12 + group.height : Math.max(mainRow.height, group.height)

        Row {
            id: mainRow
            width: root.mobile ? parent.width : parent.width - group.width - 16
            spacing: 0
            ZvIconButton { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF060); tooltip: qsTr("Mes intégrations"); onClicked: root.detail.go("/integrations") }
            Item { width: 12; height: 1 }
            IntegrationLogo { anchors.verticalCenter: parent.verticalCenter; slug: root.detail.slug; image: root.detail.image; size: 52 }
            Item { width: 14; height: 1 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: mainRow.width - 36 - 12 - 52 - 14
                spacing: 2
                ZvLabel { objectName: "integrationName"; width: parent.width; text: root.detail.name; elide: Text.ElideRight; textStyle: ZvText.lg(ZvTheme.textPrimary, 700) }
                ZvLabel {
                    objectName: "integrationDescription"
                    width: parent.width
                    visible: text.length > 0
                    text: root.detail.description
                    wrapMode: Text.Wrap
                    maximumLineCount: root.mobile ? 3 : 2
                    elide: Text.ElideRight
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
        }
        Flow {
            id: group
            x: root.mobile ? 0 : parent.width - width
            y: root.mobile ? mainRow.height + 12 : (parent.height - height) / 2
            width: root.mobile ? parent.width : implicitWidth
            spacing: 8
            ZvBadge {
                objectName: "integrationStatePill"
                visible: root.detail.state !== 2 /* unknown */
                text: root.detail.state === 0 /* active */ ? qsTr("Actif") : qsTr("Non activée")
                variant: root.detail.state === 0 /* active */ ? ZvBadgeVariant.Success : ZvBadgeVariant.Neutral
                dot: true
            }
            ZvButton {
                label: qsTr("Ouvrir sur le web")
                icon: ZvIcons.solid(0xF08E)
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                onClicked: root.detail.openWeb(root.detail.slug)
            }
        }
    }
}
