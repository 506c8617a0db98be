import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The supporting documents ("/supporting-documents"): the header with "Nouveau compte courant" and
// "Importer une pièce", the web-only banner, the four counters, then the current accounts, the lines to
// assign and the documents (table, or cards on mobile) with their filters and pagination, or the error card.
OpsPage {
    id: root

    property bool uploadOnStart: false
    readonly property alias pageState: sdState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property bool known: sdState.availability !== 0

    objectName: "supportingDocumentsPage"
    scrollable: true

    SupportingDocumentsPageState {
        id: sdState
        uploadOnStart: root.uploadOnStart
        context: AppServices.pageContext
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 24

        ZvPageHeader {
            width: parent.width
            title: qsTr("Pièces justificatives")
            subtitle: qsTr("Cotisations sociales, compte spécial TVA, amendes et autres justificatifs")
            icon: ZvIcons.regular(0xF07C)
            gradient: SupportingDocumentLooks.tealEmerald
            actions: [
                Component {
                    ZvButton {
                        objectName: "sdNewAccount"
                        label: qsTr("Nouveau compte courant")
                        variant: ZvButtonVariant.Secondary
                        icon: ZvIcons.solid(0xF234)
                        enabled: root.known
                        opacity: sdState.webOnly ? 0.55 : 1
                        tooltip: sdState.webOnly ? SupportingDocumentLooks.webOnlyTooltip(qsTr("Nouveau compte courant")) : ""
                        onClicked: sdState.newAccount()
                    }
                },
                Component {
                    ZvDemoTarget {
                        targetId: "supportingDocs.upload"
                        width: uploadButton.implicitWidth
                        height: uploadButton.implicitHeight
                        ZvButton {
                            id: uploadButton
                            objectName: "sdUpload"
                            label: qsTr("Importer une pièce")
                            variant: ZvButtonVariant.Gradient
                            gradient: SupportingDocumentLooks.tealEmerald
                            icon: ZvIcons.solid(0xF0EE)
                            enabled: root.known && !sdState.hasError
                            onClicked: sdState.upload()
                        }
                    }
                }
            ]
        }

        ZvBanner {
            objectName: "sdWebOnlyBanner"
            visible: sdState.webOnly
            width: parent.width
            variant: ZvBannerVariant.Info
            icon: ZvIcons.solid(0xF05A)
            title: qsTr("Liste des pièces et comptes courants : version web")
            message: qsTr("L'application ne reçoit pas encore la liste des pièces ni les comptes courants. Vous pouvez déjà importer une pièce liée à une transaction bancaire ; les lignes « compte courant » viennent de vos transactions bancaires.")
            action: Component {
                ZvButton {
                    objectName: "sdOpenWeb"
                    label: qsTr("Ouvrir la version web")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    onClicked: sdState.openWeb()
                }
            }
        }

        ZvDemoTarget {
            targetId: "supportingDocs.kpis"
            width: parent.width
            height: kpiGrid.implicitHeight
            ZvScheduleKpiGrid {
                id: kpiGrid
                objectName: "sdKpis"
                width: parent.width
                loading: sdState.loading
                skeletons: [SupportingDocumentLooks.tealEmerald, SupportingDocumentLooks.indigoViolet, SupportingDocumentLooks.fuchsiaPurple, SupportingDocumentLooks.amberOrange]
                Repeater {
                    model: sdState.kpis
                    ZvKpiCard {
                        required property var modelData
                        required property int index
                        objectName: "sdKpi" + index
                        icon: [ZvIcons.regular(0xF07C), ZvIcons.solid(0xF153), ZvIcons.solid(0xF500), ZvIcons.solid(0xF06A)][index]
                        gradient: [SupportingDocumentLooks.tealEmerald, SupportingDocumentLooks.indigoViolet, SupportingDocumentLooks.fuchsiaPurple, SupportingDocumentLooks.amberOrange][index]
                        label: modelData.label
                        subtitle: modelData.subtitle
                        valueText: modelData.value
                        // Not read after a failed load: "—", never 0 nor the figures of before.
                        numericValue: sdState.hasError ? null : undefined
                    }
                }
            }
        }

        ZvCard {
            objectName: "sdError"
            visible: sdState.hasError
            width: parent.width
            OpsErrorState {
                width: parent.width
                message: sdState.error
                onRetryRequested: sdState.reload(true)
            }
        }

        ZvDemoTarget {
            targetId: "supportingDocs.accounts"
            visible: !sdState.hasError
            width: parent.width
            height: visible ? accountsCard.implicitHeight : 0
            CurrentAccountsCard {
                id: accountsCard
                width: parent.width
                pageState: sdState
            }
        }

        PendingLinesCard {
            visible: !sdState.hasError && sdState.pending.length > 0
            width: parent.width
            pageState: sdState
            mobile: root.mobile
        }

        ZvDemoTarget {
            targetId: "supportingDocs.list"
            visible: !sdState.hasError
            width: parent.width
            height: visible ? documentsCard.implicitHeight : 0
            DocumentsCard {
                id: documentsCard
                width: parent.width
                pageState: sdState
                mobile: root.mobile
            }
        }
    }
}
