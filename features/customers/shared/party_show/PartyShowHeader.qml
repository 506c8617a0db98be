import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// The header card of a customer's or supplier's page: back button, avatar, name, the chips (code,
// status, Peppol identity, VAT number, country), the e-mail and phone links and the page's actions
// (at the right of the first line, or under it on a phone-wide window).
ZvCard {
    id: root

    property string name
    property string imageUrl
    property string code
    property bool archived: false
    property string peppolIdentity
    property string countryCode
    property string countryName
    property string email
    property string phone
    property string vatNumber
    property list<Item> actions

    signal back()

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property bool hasActions: actions.length > 0

    objectName: "partyShowHeader"
    padding: 20

    Item {
        width: parent.width
        implicitHeight: firstLine.implicitHeight + (root.hasActions && root.mobile ? 12 + actionsFlow.implicitHeight : 0)

        Item {
            id: firstLine
            width: parent.width
            implicitHeight: Math.max(56, infoColumn.implicitHeight, root.hasActions && !root.mobile ? actionsFlow.implicitHeight : 0)

            ZvIconButton {
                id: backButton
                objectName: "partyShowBack"
                size: 36
                icon: ZvIcons.solid(0xF060)
                tooltip: qsTr("Retour")
                onClicked: root.back()
            }
            ZvAvatar {
                id: avatar
                objectName: "partyShowAvatar"
                x: backButton.width + 14
                size: 56
                name: root.name
                imageUrl: root.imageUrl
                gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
            }
            Column {
                id: infoColumn
                objectName: "partyShowInfo"
                x: avatar.x + avatar.width + 16
                width: Math.max(0, parent.width - x - (root.hasActions && !root.mobile ? actionsFlow.width + 12 : 0))
                spacing: 6

                ZvLabel {
                    objectName: "partyShowName"
                    width: parent.width
                    text: root.name
                    textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold)
                    wrapMode: Text.Wrap
                }
                Flow {
                    objectName: "partyShowChips"
                    width: parent.width
                    spacing: 8

                    Rectangle {
                        objectName: "partyShowCode"
                        visible: root.code !== ""
                        width: codeText.implicitWidth + 16
                        height: codeText.implicitHeight + 6
                        radius: 8
                        color: "transparent"
                        border.color: ZvTheme.border
                        ZvLabel {
                            id: codeText
                            anchors.centerIn: parent
                            text: root.code
                            textStyle: ZvText.mono(ZvTheme.textSecondary, 11)
                        }
                    }
                    ZvBadge {
                        objectName: "partyShowStatus"
                        text: root.archived ? qsTr("Archivé") : qsTr("Actif")
                        variant: root.archived ? ZvBadgeVariant.Neutral : ZvBadgeVariant.Success
                        icon: root.archived ? ZvIcons.solid(0xF187) : ZvIcons.solid(0xF058)
                    }
                    ZvBadge {
                        objectName: "partyShowPeppol"
                        visible: root.peppolIdentity !== ""
                        text: qsTr("Peppol {peppolIdentity}").replace("{peppolIdentity}", root.peppolIdentity)
                        variant: ZvBadgeVariant.Indigo
                        icon: ZvIcons.solid(0xF1D8)
                    }
                    ZvBadge {
                        objectName: "partyShowVat"
                        visible: root.vatNumber !== ""
                        text: root.vatNumber
                        variant: ZvBadgeVariant.Outline
                    }
                    Row {
                        objectName: "partyShowCountry"
                        visible: root.countryCode !== ""
                        spacing: 6
                        height: Math.max(flag.height, countryText.implicitHeight)
                        ZvFlag {
                            id: flag
                            anchors.verticalCenter: parent.verticalCenter
                            code: root.countryCode
                            width: 18
                            height: 13
                            radius: 3
                        }
                        ZvLabel {
                            id: countryText
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.countryName !== ""
                            text: root.countryName
                            textStyle: ZvText.xs(ZvTheme.textMuted)
                        }
                    }
                }
                Item {
                    visible: contacts.visible
                    width: 1
                    height: 2 // 6 px column spacing + 2 = 8 px above the contact line
                }
                Flow {
                    id: contacts
                    objectName: "partyShowContacts"
                    visible: root.email !== "" || root.phone !== ""
                    width: parent.width
                    spacing: 16
                    ZvLink {
                        objectName: "partyShowEmail"
                        visible: root.email !== ""
                        label: root.email
                        icon: ZvIcons.solid(0xF0E0)
                        fontSize: 12
                        bold: false
                        onClicked: PartyShowViews.openMail(AppServices.pageContext, root.email)
                    }
                    ZvLink {
                        objectName: "partyShowPhone"
                        visible: root.phone !== ""
                        label: root.phone
                        icon: ZvIcons.solid(0xF095)
                        fontSize: 12
                        bold: false
                        onClicked: PartyShowViews.openPhone(AppServices.pageContext, root.phone)
                    }
                }
            }
        }
        // One group of actions: at the right end of the first line, or under it on a phone-wide window.
        Flow {
            id: actionsFlow
            objectName: "partyShowActions"
            visible: root.hasActions
            readonly property real naturalWidth: {
                let total = 0;
                for (let i = 0; i < root.actions.length; ++i)
                    total += root.actions[i].implicitWidth + (i > 0 ? spacing : 0);
                return total;
            }
            x: root.mobile ? 0 : parent.width - width
            y: root.mobile ? firstLine.implicitHeight + 12 : 0
            width: root.mobile ? parent.width : Math.min(naturalWidth, parent.width / 2)
            spacing: 8
            children: root.actions
        }
    }
}
