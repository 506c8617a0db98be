import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Vat

// The VAT periods ("/vat"): the franchise notice for a shop under the franchise, the title and the three counters,
// the status chips and the year menu, the banner saying that nothing is filed, then the period cards (or the error
// card). The state holds the periods, the filters and every action.
OpsPage {
    id: root

    readonly property alias pageState: vatState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "vatDeclarationsPage"
    scrollable: true

    VatDeclarationsPageState {
        id: vatState
        context: AppServices.pageContext
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 24

        VatFranchiseCard {
            visible: vatState.hasFeed && vatState.franchise
            width: parent.width
            mention: vatState.franchiseMention
        }

        ZvDemoTarget {
            targetId: "vat.header"
            width: parent.width
            height: header.implicitHeight
            VatHeaderCards {
                id: header
                width: parent.width
                pageState: vatState
            }
        }

        ZvDemoTarget {
            targetId: "vat.filters"
            width: parent.width
            height: filters.implicitHeight
            VatFilters {
                id: filters
                width: parent.width
                pageState: vatState
                mobile: root.mobile
            }
        }

        ZvDemoTarget {
            targetId: "vat.infoBanner"
            width: parent.width
            height: banner.implicitHeight
            VatInfoBanner {
                id: banner
                width: parent.width
                mobile: root.mobile
                onOpenIntervat: vatState.openIntervat()
            }
        }

        ZvCard {
            objectName: "vatError"
            visible: vatState.hasError
            width: parent.width
            OpsErrorState {
                width: parent.width
                message: vatState.error
                onRetryRequested: vatState.reload(true)
            }
        }

        ZvDemoTarget {
            targetId: "vat.grid"
            visible: !vatState.hasError
            width: parent.width
            height: visible ? grid.implicitHeight : 0
            Item {
                id: grid

                readonly property int columns: width >= 1200 ? 3 : width >= 768 ? 2 : 1
                readonly property real cardWidth: (width - 20 * (columns - 1)) / columns

                width: parent.width
                implicitHeight: vatState.loading ? skeletons.implicitHeight : vatState.emptyKind !== "" ? emptyCard.implicitHeight : cards.implicitHeight

                Flow {
                    id: skeletons
                    visible: vatState.loading
                    width: parent.width
                    spacing: 20
                    Repeater {
                        model: vatState.loading ? [VatPeriodFormat.statusGradient("pending"), VatPeriodFormat.statusGradient("submitted"), VatPeriodFormat.statusGradient("paid")] : []
                        delegate: ZvKpiSkeleton {
                            required property var modelData
                            width: grid.cardWidth
                            height: 260
                            gradient: modelData
                        }
                    }
                }

                ZvCard {
                    id: emptyCard
                    objectName: "vatEmpty"
                    visible: !vatState.loading && vatState.emptyKind !== ""
                    width: parent.width
                    ZvEmptyState {
                        width: parent.width
                        icon: vatState.emptyKind === "noPeriods" ? ZvIcons.regular(0xF15C) : ZvIcons.solid(0xF002)
                        title: vatState.emptyKind === "noPeriods" ? qsTr("Aucune déclaration TVA") : qsTr("Aucun résultat")
                        message: vatState.emptyKind === "noPeriods" ? qsTr("Aucune déclaration TVA n'est disponible pour la période sélectionnée.")
                                                                     : qsTr("Essayez d'autres filtres")
                    }
                }

                Flow {
                    id: cards
                    visible: !vatState.loading && vatState.emptyKind === ""
                    width: parent.width
                    spacing: 20
                    Repeater {
                        model: visible ? vatState.cards : []
                        delegate: ZvDemoTarget {
                            id: slot
                            required property var modelData
                            required property int index
                            targetId: index === 0 ? "vat.firstCard" : ""
                            width: grid.cardWidth
                            height: card.implicitHeight
                            ZvReveal {
                                width: parent.width
                                height: card.implicitHeight
                                delay: Math.min(slot.index, 8) * 40
                                duration: 260
                                offset: 8
                                VatDeclarationCard {
                                    id: card
                                    width: parent.width
                                    card: slot.modelData
                                    onOpenRequested: vatState.open(slot.modelData.token)
                                    onSubmitRequested: vatState.submit(slot.modelData.token)
                                    onMarkPaidRequested: vatState.markPaid(slot.modelData.token)
                                    onUnmarkPaidRequested: vatState.unmarkPaid(slot.modelData.token)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
