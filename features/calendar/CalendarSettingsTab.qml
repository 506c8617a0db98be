import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui

// The calendar's settings tab: the external calendar synchronisation, which only the web version
// offers, with its connect button disabled and a button that opens the web version's settings.
AgendaCard {
    id: root

    property var pageState: null

    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)
    readonly property string webOnly: qsTr("Disponible uniquement sur la version web")

    objectName: "calendarSettingsTab"
    maxWidth: 672

    AgendaSectionHeader {
        width: parent.width
        icon: ZvIcons.solid(0xF013)
        title: qsTr("Paramètres")
        subtitle: qsTr("Configurez votre agenda et connectez vos calendriers externes")
    }
    Item { width: 1; height: 32 }
    Rectangle {
        width: parent.width
        height: block.implicitHeight + 2 * pad
        radius: 12
        readonly property real pad: root.mobile ? 16 : 24
        color: "transparent"
        // Pale blue at the top left fading out towards the bottom right, under the thin border.
        ZvGradientBox {
            anchors.fill: parent
            radius: parent.radius
            gradient: ZvGradients.linear([ZvTheme.isDark ? "#1A3B82F6" : "#FFEFF6FF", "#003B82F6"], [], Qt.point(-1, -1), Qt.point(1, 1))
            borderWidth: 1
            borderColor: ZvTheme.border
        }

        Column {
            id: block
            x: parent.pad
            y: parent.pad
            width: parent.width - 2 * parent.pad

            Row {
                width: parent.width
                spacing: 12
                ZvIconBox {
                    id: serviceIcon
                    size: 48
                    icon: ZvIcons.regular(0xF073)
                    iconColor: "#3B82F6"
                    backgroundColor: ZvTheme.isDark ? "#263B82F6" : "#DBEAFE"
                }
                // The texts wrap beside the icon on a narrow card rather than run past its edge.
                Column {
                    width: parent.width - serviceIcon.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Google Calendar"); textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold) }
                    ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Synchronisez votre agenda avec Google Calendar"); textStyle: ZvText.sm(ZvTheme.textMuted) }
                }
            }
            Item { width: 1; height: 24 }
            ZvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Synchronisez votre agenda avec Google Calendar")
                textStyle: ZvText.sm(ZvTheme.textSecondary)
            }
            Item { width: 1; height: 16 }
            Flow {
                width: parent.width
                spacing: 10
                ZvButton {
                    objectName: "calendarConnectGoogle"
                    label: qsTr("Connecter Google Calendar")
                    icon: ZvIcons.solid(0xF2F6)
                    color: "#3B82F6"
                    enabled: false
                    opacity: 0.55
                    tooltip: qsTr("Connecter Google Calendar : {kAgendaWebOnly}").replace("{kAgendaWebOnly}", root.webOnly)
                }
                ZvButton {
                    objectName: "calendarOpenWeb"
                    label: qsTr("Ouvrir sur le web")
                    variant: ZvButtonVariant.Secondary
                    icon: ZvIcons.solid(0xF08E)
                    onClicked: if (root.pageState) root.pageState.openWebSettings()
                }
            }
            Item { width: 1; height: 12 }
            Row {
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF05A); size: 11; color: ZvTheme.textMuted }
                ZvLabel { text: root.webOnly + "."; textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
        }
    }
}
