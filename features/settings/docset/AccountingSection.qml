import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The accounting section: the accounting offices linked to the shop, the channels that send its
// documents to accounting software, and the users who receive the office's messages.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property alias accounting: accounting

    objectName: "accountingSection"
    icon: ZvIcons.solid(0xF1EC)
    title: qsTr("Comptabilité")
    subtitle: qsTr("Votre fiduciaire, vos logiciels comptables et les contacts comptables.")

    function badgeVariant(name) {
        return name === "success" ? ZvBadgeVariant.Success : name === "warning" ? ZvBadgeVariant.Warning
             : name === "info" ? ZvBadgeVariant.Info : ZvBadgeVariant.Purple;
    }

    AccountingSectionState {
        id: accounting
        objectName: "accountingSectionState"
        controller: root.controller
        context: AppServices.pageContext
    }

    Loader {
        width: parent.width
        sourceComponent: accounting.loading ? loadingBody : (accounting.hasError ? errorBody : groupsBody)
    }

    Component { id: loadingBody; ZvLoadingState { text: qsTr("Chargement...") } }
    Component { id: errorBody; OpsErrorState { objectName: "accountingError"; message: accounting.error; onRetryRequested: accounting.load() } }
    Component {
        id: groupsBody
        Column {
            width: parent ? parent.width : 0
            spacing: 16

            // Offices
            Column {
                width: parent.width
                spacing: 10
                ZvSectionTitle {
                    width: parent.width
                    icon: ZvIcons.solid(0xF1AD)
                    title: qsTr("Fiduciaire")
                    subtitle: qsTr("Cabinet comptable ayant accès à votre dossier.")
                    bottomInset: 4
                    action: Component {
                        ZvButton {
                            objectName: "accountingLinkOffice"
                            label: qsTr("Lier une fiduciaire")
                            icon: ZvIcons.solid(0xF067)
                            variant: ZvButtonVariant.Gradient
                            size: ZvButtonSize.Sm
                            pill: true
                            onClicked: accounting.linkOffice()
                        }
                    }
                }
                ZvEmptyState {
                    objectName: "accountingNoOffice"
                    visible: accounting.offices.count === 0
                    width: parent.width
                    compact: true
                    icon: ZvIcons.solid(0xF1EC)
                    title: qsTr("Aucune fiduciaire liée")
                    message: qsTr("Invitez votre comptable : il recevra vos documents automatiquement.")
                }
                Repeater {
                    model: accounting.offices
                    Rectangle {
                        id: officeRow
                        required property var modelData
                        objectName: "accountingOffice_" + modelData.id
                        width: parent.width
                        height: Math.max(officeTexts.implicitHeight, 40) + 24
                        radius: 14
                        color: ZvTheme.surfaceAlt
                        border.color: ZvTheme.border
                        ZvAvatar {
                            id: officeAvatar
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            size: 40
                            name: officeRow.modelData.name
                            imageUrl: Ops.absUrl(officeRow.modelData.logo) || ""
                            gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                        }
                        Column {
                            id: officeTexts
                            anchors.left: officeAvatar.right
                            anchors.leftMargin: 12
                            anchors.right: officeSide.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Flow {
                                width: parent.width
                                spacing: 6
                                // A long name is cut inside the column rather than running under the status and the menu.
                                ZvLabel {
                                    width: Math.min(implicitWidth, parent.width)
                                    elide: Text.ElideRight
                                    text: officeRow.modelData.name
                                    textFormat: Text.PlainText
                                    textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                                }
                                ZvBadge { visible: officeRow.modelData.isDefault; text: qsTr("Par défaut"); variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm }
                            }
                            ZvLabel {
                                visible: text.length > 0
                                width: parent.width
                                elide: Text.ElideRight
                                text: officeRow.modelData.details
                                textFormat: Text.PlainText
                                textStyle: ZvText.xs(ZvTheme.textMuted)
                            }
                            Flow {
                                width: parent.width
                                spacing: 4
                                Repeater {
                                    model: officeRow.modelData.badges
                                    ZvBadge { required property var modelData; text: qsTr(modelData.text); variant: root.badgeVariant(modelData.variant); size: ZvBadgeSize.Sm }
                                }
                            }
                        }
                        Row {
                            id: officeSide
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            ZvStatusBadge { anchors.verticalCenter: parent.verticalCenter; status: officeRow.modelData.status; icon: null }
                            ZvDropdownMenu {
                                id: officeMenu
                                objectName: "accountingOfficeMenu"
                                anchors.verticalCenter: parent.verticalCenter
                                menuWidth: 220
                                alignRight: true
                                entries: officeRow.modelData.isDefault
                                    ? [removeEntry]
                                    : [defaultEntry, removeEntry]
                                ZvIconButton { size: 30; icon: ZvIcons.solid(0xF142); onClicked: officeMenu.open() }
                                ZvMenuItem { id: defaultEntry; label: qsTr("Définir par défaut"); icon: ZvIcons.solid(0xF005); onTriggered: accounting.setDefaultOffice(officeRow.modelData.id) }
                                ZvMenuItem { id: removeEntry; label: qsTr("Retirer"); icon: ZvIcons.solid(0xF127); danger: true; onTriggered: accounting.unlinkOffice(officeRow.modelData.id) }
                            }
                        }
                    }
                }
            }

            // Software
            Column {
                width: parent.width
                spacing: 10
                ZvSectionTitle {
                    width: parent.width
                    icon: ZvIcons.solid(0xF109)
                    title: qsTr("Logiciels comptables")
                    subtitle: qsTr("Envoi automatique de vos documents (WinAuditor, Wings, Octopus…).")
                    bottomInset: 4
                }
                ZvLabel {
                    objectName: "accountingNoIntegration"
                    visible: accounting.integrations.count === 0
                    text: qsTr("Aucune intégration comptable disponible.")
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
                Repeater {
                    model: accounting.integrations
                    Rectangle {
                        id: channelCard
                        required property var modelData
                        // On a phone the send button goes under the counts, beside the switches.
                        readonly property bool narrow: width < 520
                        objectName: "accountingIntegration_" + modelData.id
                        width: parent.width
                        height: channelColumn.implicitHeight + 24
                        radius: 14
                        color: ZvTheme.surfaceAlt
                        border.color: ZvTheme.border
                        Column {
                            id: channelColumn
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 12
                            Item {
                                width: parent.width
                                height: Math.max(40, channelTexts.implicitHeight)
                                Rectangle {
                                    id: logoBox
                                    width: 40
                                    height: 40
                                    radius: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: "#FFFFFFFF"
                                    border.color: ZvTheme.border
                                    readonly property string address: channelCard.modelData.imageUrl ? ZvMedia.resolve(channelCard.modelData.imageUrl) : ""
                                    Image {
                                        id: logo
                                        anchors.fill: parent
                                        anchors.margins: 6
                                        fillMode: Image.PreserveAspectFit
                                        source: logoBox.address
                                        asynchronous: true
                                    }
                                    ZvIcon {
                                        anchors.centerIn: parent
                                        visible: logoBox.address.length === 0 || logo.status === Image.Error
                                        icon: ZvIcons.solid(0xF1EC)
                                        size: 16
                                        color: "#FF6366F1"
                                    }
                                }
                                Column {
                                    id: channelTexts
                                    anchors.left: logoBox.right
                                    anchors.leftMargin: 12
                                    anchors.right: channelCard.narrow ? parent.right : sendNow.left
                                    anchors.rightMargin: channelCard.narrow ? 0 : 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 2
                                    Flow {
                                        width: parent.width
                                        spacing: 6
                                        ZvLabel { text: channelCard.modelData.name; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
                                        ZvBadge { visible: channelCard.modelData.isDefault; text: qsTr("Par défaut"); variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm }
                                    }
                                    ZvLabel {
                                        width: parent.width
                                        wrapMode: Text.WordWrap
                                        text: qsTr("{sentCount} envoyé(s) · {pendingCount} en attente · {failedCount} échec(s)")
                                            .replace("{sentCount}", channelCard.modelData.sent)
                                            .replace("{pendingCount}", channelCard.modelData.pending)
                                            .replace("{failedCount}", channelCard.modelData.failed)
                                        textStyle: ZvText.xs(ZvTheme.textMuted)
                                    }
                                }
                                ZvButton {
                                    id: sendNow
                                    objectName: "accountingSendNow"
                                    visible: !channelCard.narrow
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    label: qsTr("Envoyer maintenant")
                                    icon: ZvIcons.solid(0xF1D8)
                                    variant: ZvButtonVariant.Outline
                                    size: ZvButtonSize.Sm
                                    onClicked: accounting.sendAll(channelCard.modelData.id)
                                }
                            }
                            Flow {
                                width: parent.width
                                spacing: 20
                                ZvSwitch {
                                    objectName: "accountingAutoSend"
                                    label: qsTr("Envoi automatique")
                                    value: channelCard.modelData.autoSend
                                    onChanged: (v) => accounting.saveConfig(channelCard.modelData.id, "auto_send_enabled", v)
                                }
                                ZvSwitch {
                                    objectName: "accountingIncludeXml"
                                    label: qsTr("Joindre le XML UBL")
                                    value: channelCard.modelData.includeXml
                                    onChanged: (v) => accounting.saveConfig(channelCard.modelData.id, "include_xml", v)
                                }
                                ZvButton {
                                    visible: channelCard.narrow
                                    label: qsTr("Envoyer maintenant")
                                    icon: ZvIcons.solid(0xF1D8)
                                    variant: ZvButtonVariant.Outline
                                    size: ZvButtonSize.Sm
                                    onClicked: accounting.sendAll(channelCard.modelData.id)
                                }
                            }
                        }
                    }
                }
            }

            // Contacts
            Column {
                width: parent.width
                spacing: 8
                ZvSectionTitle {
                    width: parent.width
                    icon: ZvIcons.solid(0xF0C0)
                    title: qsTr("Contacts comptables")
                    subtitle: qsTr("Utilisateurs recevant les communications de la fiduciaire.")
                    bottomInset: 4
                }
                ZvLabel {
                    objectName: "accountingNoContact"
                    visible: accounting.contacts.count === 0
                    text: qsTr("Aucun utilisateur rattaché à cette entreprise.")
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
                Repeater {
                    model: accounting.contacts
                    Item {
                        id: contactRow
                        required property var modelData
                        objectName: "accountingContact_" + modelData.userId
                        width: parent.width
                        height: Math.max(36, contactTexts.implicitHeight)
                        ZvAvatar {
                            id: contactAvatar
                            anchors.verticalCenter: parent.verticalCenter
                            size: 32
                            name: contactRow.modelData.name
                            imageUrl: Ops.absUrl(contactRow.modelData.avatarUrl) || ""
                        }
                        Column {
                            id: contactTexts
                            anchors.left: contactAvatar.right
                            anchors.leftMargin: 10
                            anchors.right: contactSide.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            ZvLabel { width: parent.width; elide: Text.ElideRight; text: contactRow.modelData.name; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                            ZvLabel { width: parent.width; elide: Text.ElideRight; text: contactRow.modelData.email; textFormat: Text.PlainText; textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                        Row {
                            id: contactSide
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            ZvBadge { anchors.verticalCenter: parent.verticalCenter; visible: contactRow.modelData.management; text: qsTr("Gestion"); size: ZvBadgeSize.Sm }
                            ZvSwitch {
                                objectName: "accountingContactSwitch"
                                anchors.verticalCenter: parent.verticalCenter
                                value: contactRow.modelData.isContact
                                onChanged: accounting.toggleContact(contactRow.modelData.userId)
                            }
                        }
                    }
                }
            }
        }
    }
}
