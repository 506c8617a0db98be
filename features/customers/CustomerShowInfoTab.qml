import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Tags

// The Informations tab of a customer's page: contact and company cards on the left; tags, Peppol,
// summary and notifications on the right (one column under 1024 px).
TwoColumn {
    id: root

    property CustomerShowPageState pageState
    readonly property var info: pageState ? pageState.info : ({})

    objectName: "customerShowInfoTab"
    breakpoint: 1024
    rightFraction: 1 / 3
    gap: 24

    leftParts: [
        ZvCard {
            objectName: "customerShowContactCard"
            title: qsTr("Coordonnées")
            Column {
                width: parent.width
                InfoRow {
                    width: parent.width
                    label: qsTr("E-mail")
                    icon: ZvIcons.solid(0xF0E0)
                    value: root.info.hasEmail ? emailLink : null
                    text: root.info.email || "-"
                }
                InfoRow {
                    width: parent.width
                    label: qsTr("Téléphone")
                    icon: ZvIcons.solid(0xF095)
                    value: root.info.hasPhone ? phoneLink : null
                    text: root.info.phone || "-"
                }
                InfoRow {
                    objectName: "customerShowMobile"
                    visible: root.info.showMobile === true
                    width: parent.width
                    label: qsTr("Mobile")
                    icon: ZvIcons.solid(0xF3CD)
                    text: root.info.mobile || ""
                }
                InfoRow {
                    objectName: "customerShowAddress"
                    width: parent.width
                    label: qsTr("Adresse")
                    icon: ZvIcons.solid(0xF3C5)
                    text: root.info.address || "-"
                }
                InfoRow {
                    width: parent.width
                    label: qsTr("Pays")
                    icon: ZvIcons.solid(0xF0AC)
                    value: root.info.hasCountry ? countryValue : null
                    text: "-"
                }
                InfoRow {
                    objectName: "customerShowLanguage"
                    width: parent.width
                    label: qsTr("Langue")
                    icon: ZvIcons.solid(0xF1AB)
                    text: root.info.language || "-"
                }
            }
        },
        ZvCard {
            objectName: "customerShowCompanyCard"
            title: qsTr("Société et facturation")
            Column {
                width: parent.width
                InfoRow {
                    width: parent.width
                    label: qsTr("Type")
                    value: typeBadge
                }
                InfoRow { width: parent.width; label: qsTr("Nom de la société"); text: root.info.company || "-" }
                InfoRow { width: parent.width; label: qsTr("Contact"); text: root.info.contact || "-" }
                InfoRow { width: parent.width; label: qsTr("Numéro de TVA"); value: vatValue }
                InfoRow { width: parent.width; label: qsTr("Code client"); value: codeValue }
                InfoRow { width: parent.width; label: qsTr("Régime TVA"); text: root.info.vatRegime || "" }
                InfoRow {
                    visible: root.info.showExemption === true
                    width: parent.width
                    label: qsTr("Mention d'exemption")
                    text: root.info.exemption || ""
                }
                InfoRow { width: parent.width; label: qsTr("Intracommunautaire"); text: root.info.intracom || "" }
                InfoRow { width: parent.width; label: qsTr("Créé le"); text: root.info.createdAt || "" }
            }
        }
    ]

    rightParts: [
        EntityTagsCard {
            objectName: "customerShowTagsCard"
            taggableType: "customer"
            recordId: root.pageState ? root.pageState.customerId : 0
            initialTags: root.info.tags || []
        },
        ZvCard {
            objectName: "customerShowPeppolCard"
            title: qsTr("Peppol")
            Column {
                width: parent.width
                spacing: 0
                ZvBanner {
                    objectName: "customerShowPeppolBanner"
                    width: parent.width
                    variant: root.info.peppolIdentity ? ZvBannerVariant.Success : ZvBannerVariant.Warning
                    title: root.info.peppolIdentity ? qsTr("Identifiant Peppol trouvé") : qsTr("Aucun identifiant Peppol")
                    message: root.info.peppolIdentity ? root.info.peppolIdentity : qsTr("Lancez une recherche sur l'annuaire Peppol à partir du numéro de TVA.")
                }
                ZvLabel {
                    objectName: "customerShowPeppolValidated"
                    visible: !!root.info.peppolIdentity && !!root.info.peppolValidated
                    topPadding: 6
                    text: root.info.peppolValidated || ""
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
                Item { width: 1; height: 12 }
                ZvButton {
                    objectName: "customerShowPeppolVerify"
                    label: qsTr("Vérifier sur Peppol")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF002)
                    loading: root.pageState ? root.pageState.verifying : false
                    onClicked: root.pageState.verifyPeppol()
                }
            }
        },
        ZvCard {
            objectName: "customerShowSummaryCard"
            title: qsTr("Résumé")
            Column {
                width: parent.width
                InfoRow { width: parent.width; label: qsTr("Chiffre d'affaires"); value: turnoverValue }
                InfoRow { width: parent.width; label: qsTr("Impayés"); value: unpaidValue }
                InfoRow { width: parent.width; label: qsTr("Documents"); text: root.info.documentCount || "0" }
                InfoRow { width: parent.width; label: qsTr("Panier moyen"); text: root.info.averageBasket || "" }
                InfoRow { width: parent.width; label: qsTr("Dernier achat"); text: root.info.lastPurchase || "-" }
                PartyDetailRetry { width: parent.width; pageState: root.pageState }
            }
        },
        ZvCard {
            objectName: "customerShowNotificationsCard"
            title: qsTr("Notifications")
            Column {
                width: parent.width
                InfoRow { width: parent.width; label: qsTr("Par e-mail"); text: root.info.notifyEmail || "" }
                InfoRow { width: parent.width; label: qsTr("Par SMS"); text: root.info.notifySms || "" }
                InfoRow { width: parent.width; label: qsTr("Date de naissance"); text: root.info.birthdate || "-" }
            }
        }
    ]

    Component {
        id: emailLink
        ZvLink {
            label: root.info.email
            fontSize: 13
            bold: false
            onClicked: PartyShowViews.openMail(AppServices.pageContext, root.info.email)
        }
    }
    Component {
        id: phoneLink
        Row {
            spacing: 8
            ZvFlag { anchors.verticalCenter: parent.verticalCenter; code: root.info.phoneCountry || "be"; width: 18; height: 13; radius: 3 }
            ZvLink {
                label: root.info.phone
                fontSize: 13
                bold: false
                onClicked: PartyShowViews.openPhone(AppServices.pageContext, root.info.phone)
            }
        }
    }
    Component {
        id: countryValue
        Row {
            spacing: 8
            ZvFlag { anchors.verticalCenter: parent.verticalCenter; code: root.info.countryCode || ""; width: 18; height: 13; radius: 3 }
            ZvLabel { text: root.info.countryName || ""; textStyle: ZvText.s13(ZvTheme.textPrimary) }
        }
    }
    Component {
        id: typeBadge
        Item {
            implicitHeight: badge.implicitHeight
            ZvBadge {
                id: badge
                size: ZvBadgeSize.Sm
                text: root.info.individual ? qsTr("Particulier") : qsTr("Entreprise")
                variant: root.info.individual ? ZvBadgeVariant.Info : ZvBadgeVariant.Indigo
                icon: root.info.individual ? ZvIcons.solid(0xF007) : ZvIcons.solid(0xF1AD)
            }
        }
    }
    Component {
        id: vatValue
        ZvLabel { text: root.info.vatNumber || "-"; textStyle: ZvText.mono(ZvTheme.textPrimary, 12) }
    }
    Component {
        id: codeValue
        ZvLabel { text: root.info.customerCode || "-"; textStyle: ZvText.mono(ZvTheme.textPrimary, 12) }
    }
    Component {
        id: turnoverValue
        ZvLabel { text: root.info.turnover || ""; textStyle: ZvText.s13(ZvTheme.textPrimary, Font.Bold) }
    }
    Component {
        id: unpaidValue
        ZvLabel {
            objectName: "customerShowUnpaid"
            text: root.info.unpaid || ""
            textStyle: ZvText.s13(root.info.hasUnpaid ? "#FFDC2626" : ZvTheme.textPrimary, Font.Bold)
        }
    }
}
