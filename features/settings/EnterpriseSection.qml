import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The enterprise record ("Fiche BCE"): the register's identification, names, head office, contacts,
// activity codes and establishments, falling back to VIES and the shop's own settings, then the
// shop's Peppol status. Read-only; every outside value is shown as plain text.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    objectName: "enterpriseSection"
    icon: ZvIcons.solid(0xF66F)
    title: qsTr("Fiche BCE")
    subtitle: qsTr("Informations officielles de la Banque-Carrefour des Entreprises")
    trailingBelowWidth: 520
    trailing: Component {
        Row {
            spacing: 8
            ZvIconButton {
                objectName: "enterpriseRefresh"
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xF021)
                size: 32
                tooltip: qsTr("Actualiser")
                enabled: !enterprise.busy
                onClicked: enterprise.refresh()
            }
            ZvButton {
                objectName: "enterpriseOpenRegister"
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Consulter la BCE")
                variant: ZvButtonVariant.Outline
                size: ZvButtonSize.Sm
                icon: ZvIcons.material("open_in_new")
                onClicked: enterprise.openRegister()
            }
        }
    }

    EnterpriseSectionState {
        id: enterprise
        objectName: "enterpriseSectionState"
        context: AppServices.pageContext
        controller: root.controller
    }

    Column {
        width: parent.width
        spacing: 24

        EnterprisePanel {
            objectName: "enterpriseIdentification"
            width: parent.width
            prominent: true
            icon: ZvIcons.solid(0xF66F)
            title: qsTr("Identification officielle")
            subtitle: qsTr("Banque-Carrefour des Entreprises")
            trailing: Component {
                EnterpriseStatusPill { label: enterprise.statusLabel; valid: enterprise.statusValid; loading: enterprise.statusLoading }
            }
            Grid {
                id: tiles
                width: parent.width
                columns: width >= 560 ? 3 : 2
                columnSpacing: 16
                rowSpacing: 16
                Repeater {
                    model: enterprise.tiles
                    delegate: Rectangle {
                        required property var modelData
                        width: (tiles.width - 16 * (tiles.columns - 1)) / tiles.columns
                        height: tileColumn.implicitHeight + 20
                        radius: 12
                        color: ZvTheme.surfaceAlt
                        Column {
                            id: tileColumn
                            x: 10
                            y: 10
                            width: parent.width - 20
                            spacing: 4
                            ZvLabel { width: parent.width; text: String(modelData.label).toUpperCase(); textStyle: ZvText.xxs(ZvTheme.textMuted, 600); elide: Text.ElideRight }
                            ZvLabel {
                                width: parent.width
                                text: modelData.value
                                textFormat: Text.PlainText
                                textStyle: modelData.mono ? ZvText.mono(ZvTheme.textPrimary, 13, 600) : ZvText.sm(ZvTheme.textPrimary, 600)
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }

        EnterprisePanel {
            objectName: "enterpriseDenominations"
            visible: enterprise.denominations.length > 0
            width: parent.width
            icon: ZvIcons.solid(0xF031)
            title: qsTr("Dénominations officielles")
            Repeater {
                model: enterprise.denominations
                delegate: Row {
                    required property var modelData
                    readonly property string tag: String(modelData.tag).toUpperCase()
                    spacing: 10
                    width: parent ? parent.width : 0
                    Rectangle {
                        width: 44
                        height: 22
                        radius: 6
                        color: tag === "FR" ? "#FF3B82F6" : tag === "NL" ? "#FFF97316" : tag === "VIES" ? "#FF6366F1" : "#FF94A3B8"
                        ZvLabel { visible: tag.length > 0; anchors.centerIn: parent; text: tag; textFormat: Text.PlainText; textStyle: ZvText.xxs("#FFFFFFFF", 700) }
                        ZvIcon { visible: tag.length === 0; anchors.centerIn: parent; icon: ZvIcons.regular(0xF1AD); size: 11; color: "#FFFFFFFF" }
                    }
                    ZvLabel { width: parent.width - 54; text: modelData.name; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary); wrapMode: Text.Wrap }
                }
            }
        }

        Item {
            id: places
            readonly property bool sideBySide: enterprise.contacts.length > 0 && width >= 640
            width: parent.width
            height: sideBySide ? Math.max(addressPanel.implicitHeight, contactsPanel.implicitHeight)
                               : addressPanel.implicitHeight + (contactsPanel.visible ? 16 + contactsPanel.implicitHeight : 0)
            EnterprisePanel {
                id: addressPanel
                objectName: "enterpriseAddress"
                width: places.sideBySide ? (places.width - 16) / 2 : places.width
                height: places.sideBySide ? places.height : implicitHeight
                icon: ZvIcons.solid(0xF3C5)
                title: qsTr("Adresse du siège")
                EnterpriseField { width: parent.width; label: qsTr("Rue"); value: enterprise.address.street || "-" }
                Row {
                    width: parent.width
                    spacing: 16
                    EnterpriseField { width: (parent.width - 16) / 2; label: qsTr("Code postal"); value: enterprise.address.postcode || "-"; mono: true }
                    EnterpriseField { width: (parent.width - 16) / 2; label: qsTr("Commune"); value: enterprise.address.municipality || "-" }
                }
                EnterpriseField { width: parent.width; label: qsTr("Pays"); value: enterprise.address.country || "" }
                ZvLabel { visible: (enterprise.address.note || "").length > 0; text: enterprise.address.note || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
            EnterprisePanel {
                id: contactsPanel
                objectName: "enterpriseContacts"
                visible: enterprise.contacts.length > 0
                x: places.sideBySide ? addressPanel.width + 16 : 0
                y: places.sideBySide ? 0 : addressPanel.height + 16
                width: places.sideBySide ? (places.width - 16) / 2 : places.width
                height: places.sideBySide ? places.height : implicitHeight
                icon: ZvIcons.regular(0xF2B9)
                title: qsTr("Contacts")
                Repeater {
                    model: enterprise.contacts
                    delegate: EnterpriseContactRow {
                        required property var modelData
                        width: parent ? parent.width : 0
                        icon: modelData.kind === "phone" ? ZvIcons.solid(0xF095) : modelData.kind === "mobile" ? ZvIcons.solid(0xF3CF)
                            : modelData.kind === "email" ? ZvIcons.regular(0xF0E0) : ZvIcons.solid(0xF0AC)
                        label: modelData.label
                        value: modelData.value
                    }
                }
            }
        }

        EnterprisePanel {
            objectName: "enterpriseNace"
            visible: enterprise.naceRows.length > 0
            width: parent.width
            icon: ZvIcons.solid(0xE0E3)
            title: qsTr("Codes NACE · Activités")
            accent: "#FFF59E0B"
            accent2: "#FFF97316"
            Repeater {
                model: enterprise.naceRows
                delegate: Rectangle {
                    required property var modelData
                    width: parent ? parent.width : 0
                    height: naceRow.implicitHeight + 12
                    radius: 10
                    color: modelData.main ? Qt.rgba(0.96, 0.62, 0.04, 0.10) : "transparent"
                    border.width: modelData.main ? 1 : 0
                    border.color: Qt.rgba(0.96, 0.62, 0.04, 0.4)
                    Row {
                        id: naceRow
                        x: 6
                        y: 6
                        spacing: 10
                        Rectangle {
                            width: codeLabel.implicitWidth + 12
                            height: 22
                            radius: 6
                            color: modelData.main ? "#FFF59E0B" : ZvTheme.surfaceAlt
                            ZvLabel { id: codeLabel; anchors.centerIn: parent; text: modelData.code; textFormat: Text.PlainText; textStyle: ZvText.mono(modelData.main ? "#FFFFFFFF" : ZvTheme.textSecondary, 12, 600) }
                        }
                        Column {
                            width: naceRow.parent.width - codeLabel.implicitWidth - 40
                            ZvLabel { width: parent.width; text: modelData.description; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary); wrapMode: Text.Wrap }
                            ZvLabel { visible: modelData.main; text: qsTr("Activité principale"); textStyle: ZvText.xs("#FFD97706", 600) }
                        }
                    }
                }
            }
        }

        EnterprisePanel {
            objectName: "enterpriseEstablishments"
            visible: enterprise.establishments.length > 0
            width: parent.width
            icon: ZvIcons.solid(0xF54E)
            title: qsTr("Établissements ({establishmentsCount})").replace("{establishmentsCount}", enterprise.establishments.length)
            Repeater {
                model: enterprise.establishments
                delegate: EnterpriseContactRow {
                    required property var modelData
                    width: parent ? parent.width : 0
                    icon: ZvIcons.solid(0xF3C5)
                    label: modelData.label
                    value: modelData.value
                }
            }
        }

        EnterprisePeppolCard {
            width: parent.width
            section: enterprise
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.material("info"); size: 14; color: ZvTheme.textMuted }
            ZvLabel { objectName: "enterpriseFootnote"; anchors.verticalCenter: parent.verticalCenter; text: enterprise.footnote; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
    }
}
