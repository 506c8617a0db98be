import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.VatDeduction

// The VAT deduction rates ("/settings/vat-deduction"), read-only: the header with how rates work, the notice that
// rates are changed on the web, the categories in one or two columns (from 900 wide) and the legend; a shop under
// the VAT franchise sees why rates do not apply instead. Every attempted change answers with the web-only notice.
OpsPage {
    id: root

    readonly property alias pageState: deduction
    readonly property var rows: deduction.rows
    readonly property bool franchiseView: !deduction.loading && deduction.franchise

    objectName: "vatDeductionPage"

    VatDeductionPageState {
        id: deduction
        context: AppServices.pageContext
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 16

        // The franchise regime: the explanation alone.
        ZvPageHeader {
            objectName: "vatDeductionFranchiseHeader"
            visible: root.franchiseView
            width: parent.width
            title: qsTr("Déduction TVA")
            subtitle: ShellController.shop && ShellController.shop.currentShop && ShellController.shop.currentShop.name ? ShellController.shop.currentShop.name : ""
            icon: ZvIcons.solid(0x25)
        }
        ZvCard {
            objectName: "vatDeductionFranchise"
            visible: root.franchiseView
            width: parent.width
            Column {
                width: Math.min(parent.width, 520)
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 16
                bottomPadding: 16
                spacing: 12
                ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF3ED); size: 36; color: "#16A34A" }
                ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: qsTr("Votre boutique relève de la franchise de TVA"); textStyle: ZvText.lg(ZvTheme.textPrimary, Font.DemiBold) }
                ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: qsTr("Vous ne facturez pas de TVA et vous n'en récupérez aucune. Les quotités de déduction par catégorie n'ont donc pas d'objet : la TVA payée à vos fournisseurs fait partie du coût de la dépense."); textStyle: ZvText.sm(ZvTheme.textSecondary) }
                ZvButton {
                    objectName: "vatDeductionChangeRegime"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: qsTr("Changer de régime de TVA")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    onClicked: deduction.go("/settings/shop/edit")
                }
            }
        }

        ZvPageHeader {
            objectName: "vatDeductionHeader"
            visible: !root.franchiseView
            width: parent.width
            title: qsTr("Taux de déduction TVA")
            subtitle: qsTr("Définissez les taux de déduction TVA personnalisés pour chaque catégorie d'achat.")
            icon: ZvIcons.solid(0x25)
            actions: [
                Component {
                    ZvButton {
                        objectName: "vatDeductionResetAll"
                        opacity: 0.55
                        label: qsTr("Tout réinitialiser")
                        tooltip: qsTr("Tout réinitialiser : {kVatDeductionWebOnly}").replace("{kVatDeductionWebOnly}", deduction.webOnlyText)
                        variant: ZvButtonVariant.Secondary
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.solid(0xF2EA)
                        onClicked: deduction.webOnly(qsTr("Tout réinitialiser"))
                    }
                }
            ]
            bottomComponent: Component {
                Row {
                    objectName: "vatDeductionInfoBox"
                    width: parent ? parent.width : 0
                    spacing: 10
                    ZvIcon { icon: ZvIcons.solid(0xF05A); size: 16; color: ZvTheme.accent }
                    Column {
                        width: parent.width - 26
                        spacing: 2
                        ZvLabel { text: qsTr("Comment ça fonctionne ?"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                        ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: qsTr("Le taux de déduction définit le pourcentage de TVA récupérable pour chaque catégorie d'achat. Par exemple, 50% signifie que seule la moitié de la TVA est déductible. Ces taux sont utilisés dans vos déclarations TVA."); textStyle: ZvText.xs(ZvTheme.textSecondary) }
                    }
                }
            }
        }
        ZvBanner {
            objectName: "vatDeductionWebBanner"
            visible: !root.franchiseView
            width: parent.width
            variant: ZvBannerVariant.Info
            icon: ZvIcons.solid(0xF0AC)
            title: qsTr("Disponible uniquement sur la version web")
            message: qsTr("La modification des taux, la réinitialisation et l'affichage des taux personnalisés de votre boutique se font sur ") + deduction.webHost + ". " + qsTr("Les taux affichés ici sont les taux par défaut de chaque catégorie.")
            action: Component {
                ZvButton {
                    objectName: "vatDeductionOpenWeb"
                    label: qsTr("Ouvrir sur le web")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF35D)
                    onClicked: deduction.openWeb()
                }
            }
        }

        // The body: skeletons, the error, the empty state or the categories.
        VatDeductionColumns {
            objectName: "vatDeductionSkeleton"
            visible: deduction.loading
            width: parent.width
            model: deduction.loading ? 4 : 0
            delegate: Component {
                ZvCard {
                    property var cellData
                    property int cellIndex
                    Column {
                        width: parent.width
                        spacing: 10
                        ZvSkeleton { width: Math.min(220, parent.width); height: 18 }
                        ZvSkeletonLines { width: parent.width; lines: 3 }
                    }
                }
            }
        }
        ZvCard {
            objectName: "vatDeductionError"
            visible: !deduction.loading && deduction.hasError
            width: parent.width
            OpsErrorState {
                width: parent.width
                message: deduction.error
                onRetryRequested: deduction.reload()
            }
        }
        ZvCard {
            objectName: "vatDeductionEmpty"
            visible: !deduction.loading && !deduction.hasError && !deduction.franchise && root.rows.count === 0
            width: parent.width
            ZvEmptyState {
                width: parent.width
                icon: ZvIcons.regular(0xF07B)
                title: qsTr("Aucune catégorie d'achat")
            }
        }
        VatDeductionColumns {
            objectName: "vatDeductionGrid"
            visible: !deduction.loading && !deduction.hasError && !deduction.franchise && root.rows.count > 0
            width: parent.width
            model: visible ? root.rows : []
            delegate: Component {
                ZvReveal {
                    id: reveal
                    property var cellData: ({})
                    property int cellIndex: 0
                    implicitHeight: card.implicitHeight
                    delay: ZvReveal.stagger(Math.min(cellIndex, 8))
                    duration: 260
                    offset: 8
                    VatDeductionCard {
                        id: card
                        width: reveal.width
                        height: Math.max(reveal.height, implicitHeight)
                        row: reveal.cellData
                        pageState: deduction
                    }
                }
            }
        }

        VatDeductionLegend {
            visible: !root.franchiseView
            width: parent.width
        }
    }
}
