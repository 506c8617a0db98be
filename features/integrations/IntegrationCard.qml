import QtQuick
import Orvantis.Ui
import Orvantis.Integrations

// One catalogue entry: logo, name and category, the state's badge, the description, three tags and the count of
// the others, then the footer with the type, the version, the pin button and the actions of the state.
Rectangle {
    id: root

    required property var card
    property real minHeight: 0
    signal openRequested()
    signal webOnlyRequested(string title)
    signal pinRequested()

    readonly property bool hovered: hover.hovered
    readonly property real contentHeight: 16 + body.implicitHeight + 16 + footer.height

    objectName: "integrationCard_" + card.slug
    height: Math.max(minHeight, contentHeight)
    radius: 16
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border
    transform: Translate { y: root.hovered ? -2 : 0; Behavior on y { NumberAnimation { duration: 200 } } }

    HoverHandler { id: hover }

    Column {
        id: body
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Row {
            width: parent.width
            spacing: 12
            IntegrationLogo { id: logo; slug: root.card.slug; image: root.card.image; size: 48 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - logo.width - 12 - (activeBadge.visible ? activeBadge.width + 12 : 0)
                spacing: 2
                ZvLabel { width: parent.width; text: root.card.name; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                ZvLabel {
                    width: parent.width
                    visible: root.card.categoryName.length > 0
                    text: root.card.categoryName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    textStyle: ZvText.tiny(ZvTheme.textMuted)
                }
            }
            Loader {
                id: activeBadge
                active: root.card.state === 0 /* active */
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: ZvBadge { objectName: "integrationActive"; text: qsTr("Actif"); variant: ZvBadgeVariant.Success; dot: true; size: ZvBadgeSize.Sm }
            }
        }
        ZvLabel {
            width: parent.width
            text: root.card.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
        Flow {
            width: parent.width
            spacing: 4
            visible: root.card.tags.length > 0
            Repeater {
                model: root.card.tags
                Rectangle {
                    required property string modelData
                    objectName: "integrationTag"
                    width: tagText.implicitWidth + 12
                    height: 20
                    radius: 6
                    color: ZvTheme.surfaceAlt
                    ZvLabel { id: tagText; anchors.centerIn: parent; text: modelData; textFormat: Text.PlainText; textStyle: ZvText.tiny(ZvTheme.textSecondary) }
                }
            }
            ZvLabel { objectName: "integrationMoreTags"; visible: root.card.moreTags.length > 0; height: 20; verticalAlignment: Text.AlignVCenter; text: root.card.moreTags; textStyle: ZvText.tiny(ZvTheme.textMuted, 600) }
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: footerColumn.implicitHeight + 24
        radius: root.radius
        color: ZvTheme.surfaceAlt
        Rectangle { width: parent.width; height: root.radius; color: parent.color }
        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
        Column {
            id: footerColumn
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 10
            Item {
                width: parent.width
                height: 28
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ZvBadge { text: root.card.typeLabel; icon: root.card.typeIcon; variant: root.card.typeVariant; size: ZvBadgeSize.Sm }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; visible: root.card.version.length > 0; text: "v" + root.card.version; textStyle: ZvText.tiny(ZvTheme.textMuted) }
                }
                ZvIconButton {
                    objectName: "integrationPin"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    size: 28
                    icon: ZvIcons.solid(0xF08D)
                    iconColor: root.card.pinned ? "#4F46E5" : ZvTheme.textMuted
                    tooltip: root.card.pinned ? qsTr("Retirer de la barre latérale") : qsTr("Épingler à la barre latérale")
                    enabled: !root.card.pinning
                    onClicked: root.pinRequested()
                }
            }
            // The actions of the state, only those made: configure and deactivate (active), install and details (not
            // active), details (unknown).
            Item {
                width: parent.width
                height: 32
                Loader {
                    width: parent.width
                    sourceComponent: root.card.state === 0 /* active */ ? activeActions : root.card.state === 1 /* not active */ ? installActions : detailsAction
                }
            }
        }
    }

    Component {
        id: activeActions
        Row {
            spacing: 8
            ZvButton { width: (footerColumn.width - 8) / 2; label: qsTr("Configurer"); icon: ZvIcons.solid(0xF013); variant: ZvButtonVariant.Outline; size: ZvButtonSize.Sm; onClicked: root.openRequested() }
            ZvButton {
                width: (footerColumn.width - 8) / 2
                label: qsTr("Désactiver")
                icon: ZvIcons.regular(0xF28B)
                color: "#D97706"
                variant: ZvButtonVariant.Outline
                size: ZvButtonSize.Sm
                tooltip: qsTr("Disponible sur le web")
                onClicked: root.webOnlyRequested("Désactiver")
            }
        }
    }
    Component {
        id: installActions
        Row {
            spacing: 8
            ZvButton {
                objectName: "integrationInstall"
                width: footerColumn.width - 8 - 32
                label: qsTr("Installer")
                icon: ZvIcons.solid(0x2B)
                variant: ZvButtonVariant.Gradient
                pill: true
                size: ZvButtonSize.Sm
                tooltip: qsTr("Disponible sur le web")
                onClicked: root.webOnlyRequested("Installer")
            }
            ZvIconButton { size: 32; icon: ZvIcons.solid(0xF05A); tooltip: qsTr("Détails"); onClicked: root.openRequested() }
        }
    }
    Component {
        id: detailsAction
        ZvButton {
            objectName: "integrationDetails"
            label: qsTr("Détails")
            icon: ZvIcons.solid(0xF061)
            variant: ZvButtonVariant.Outline
            size: ZvButtonSize.Sm
            onClicked: root.openRequested()
        }
    }
}
