import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Suppliers
import Orvantis.Tags

// The Informations tab of a supplier's page: company and contact cards on the left; tags, Peppol,
// automation and summary on the right (one column under 1024 px).
TwoColumn {
    id: root

    property SupplierShowPageState pageState
    readonly property var info: pageState ? pageState.info : ({})

    objectName: "supplierShowInfoTab"
    breakpoint: 1024
    rightFraction: 1 / 3
    gap: 24

    leftParts: [
        ZvCard {
            objectName: "supplierShowCompanyCard"
            title: qsTr("Entreprise")
            Column {
                width: parent.width
                InfoRow { width: parent.width; label: qsTr("Nom"); text: root.info.name || "-" }
                InfoRow { width: parent.width; label: qsTr("Numéro de TVA"); value: vatValue }
                InfoRow { width: parent.width; label: qsTr("Code fournisseur"); value: codeValue }
                InfoRow { width: parent.width; label: qsTr("IBAN"); value: ibanValue }
                InfoRow { width: parent.width; label: qsTr("BIC"); value: bicValue }
                InfoRow {
                    objectName: "supplierShowWebsite"
                    width: parent.width
                    label: qsTr("Site web")
                    value: root.info.hasWebsite ? websiteLink : null
                    text: "-"
                }
                InfoRow { width: parent.width; label: qsTr("Créé le"); text: root.info.createdAt || "" }
            }
        },
        ZvCard {
            objectName: "supplierShowContactCard"
            title: qsTr("Contact")
            Column {
                width: parent.width
                InfoRow { width: parent.width; label: qsTr("Personne de contact"); text: root.info.contact || "-" }
                InfoRow {
                    width: parent.width
                    label: qsTr("E-mail")
                    value: root.info.hasEmail ? emailLink : null
                    text: root.info.email || "-"
                }
                InfoRow {
                    width: parent.width
                    label: qsTr("Téléphone")
                    value: root.info.hasPhone ? phoneLink : null
                    text: root.info.phone || "-"
                }
                InfoRow { objectName: "supplierShowAddress"; width: parent.width; label: qsTr("Adresse"); text: root.info.address || "-" }
                InfoRow {
                    width: parent.width
                    label: qsTr("Pays")
                    value: root.info.hasCountry ? countryValue : null
                    text: "-"
                }
            }
        }
    ]

    rightParts: [
        EntityTagsCard {
            objectName: "supplierShowTagsCard"
            taggableType: "supplier"
            recordId: root.pageState ? root.pageState.supplierId : 0
            initialTags: root.info.tags || []
        },
        ZvCard {
            objectName: "supplierShowPeppolCard"
            title: qsTr("Peppol")
            Column {
                width: parent.width
                ZvBanner {
                    objectName: "supplierShowPeppolBanner"
                    width: parent.width
                    variant: root.info.peppolIdentity ? ZvBannerVariant.Success : ZvBannerVariant.Warning
                    title: root.info.peppolIdentity ? qsTr("Identifiant Peppol") : qsTr("Aucun identifiant Peppol")
                    message: root.info.peppolIdentity ? root.info.peppolIdentity : qsTr("Ce fournisseur n'a pas encore été trouvé sur l'annuaire Peppol.")
                }
                Item { width: 1; height: 8 }
                InfoRow { objectName: "supplierShowReception"; width: parent.width; label: qsTr("Réception"); text: root.info.reception || "" }
                InfoRow {
                    visible: !!root.info.validatedAt
                    width: parent.width
                    label: qsTr("Validé le")
                    text: root.info.validatedAt || ""
                }
            }
        },
        ZvCard {
            objectName: "supplierShowAutomationCard"
            title: qsTr("Automatisation")
            Column {
                width: parent.width
                InfoRow { objectName: "supplierShowPaymentType"; width: parent.width; label: qsTr("Mode de paiement"); text: root.info.paymentType || "" }
                InfoRow { width: parent.width; label: qsTr("Catégorie d'achat"); text: root.info.purchaseCategory || "" }
                InfoRow { width: parent.width; label: qsTr("Compte bancaire"); text: root.info.bankAccount || "" }
            }
        },
        ZvCard {
            objectName: "supplierShowSummaryCard"
            title: qsTr("Résumé")
            Column {
                width: parent.width
                InfoRow { width: parent.width; label: qsTr("Total des achats"); value: totalValue }
                InfoRow { width: parent.width; label: qsTr("Impayés"); value: unpaidValue }
                InfoRow { width: parent.width; label: qsTr("Documents"); text: root.info.documentCount || "0" }
                InfoRow { width: parent.width; label: qsTr("Dernier achat"); text: root.info.lastPurchase || "-" }
                PartyDetailRetry { width: parent.width; pageState: root.pageState }
            }
        }
    ]

    Component {
        id: websiteLink
        ZvLink {
            label: root.info.website
            fontSize: 13
            bold: false
            onClicked: PartyShowViews.openWeb(AppServices.pageContext, root.pageState.websiteUrl(root.info.website))
        }
    }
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
        id: vatValue
        ZvLabel { text: root.info.vatNumber || "-"; textStyle: ZvText.mono(ZvTheme.textPrimary, 12) }
    }
    Component {
        id: codeValue
        ZvLabel { text: root.info.supplierCode || "-"; textStyle: ZvText.mono(ZvTheme.textPrimary, 12) }
    }
    Component {
        id: ibanValue
        ZvLabel { text: root.info.iban || "-"; textStyle: ZvText.mono(ZvTheme.textPrimary, 12) }
    }
    Component {
        id: bicValue
        ZvLabel { text: root.info.bic || "-"; textStyle: ZvText.mono(ZvTheme.textPrimary, 12) }
    }
    Component {
        id: totalValue
        ZvLabel { text: root.info.totalSpent || ""; textStyle: ZvText.s13(ZvTheme.textPrimary, Font.Bold) }
    }
    Component {
        id: unpaidValue
        ZvLabel {
            objectName: "supplierShowUnpaid"
            text: root.info.unpaid || ""
            textStyle: ZvText.s13(root.info.hasUnpaid ? "#FFDC2626" : ZvTheme.textPrimary, Font.Bold)
        }
    }
}
