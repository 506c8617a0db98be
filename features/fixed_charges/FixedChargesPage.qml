import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.FixedCharges

// The fixed charges ("/fixed-charges"): the header with the category tabs, the web-only banner when the mobile
// API has no route, the four key figures, the filters, then the table (cards on a phone) or the error card. The
// state holds the criteria, the page of charges and every action.
ListPageScaffold {
    id: root

    // "?create=1": the form opens once after the first frame.
    property bool create: false
    readonly property alias pageState: chargesState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "fixedChargesPage"

    FixedChargesPageState {
        id: chargesState
        context: AppServices.pageContext
        openCreate: root.create
    }

    FixedChargesHeader {
        width: parent ? parent.width : 0
        pageState: chargesState
    }

    ZvBanner {
        objectName: "fixedChargesWebOnly"
        visible: chargesState.unavailable
        width: parent ? parent.width : 0
        variant: ZvBannerVariant.Info
        icon: ZvIcons.solid(0xF05A)
        title: FixedChargeLooks.webOnly()
        message: qsTr("Les charges fixes ne sont pas encore exposées par l'API mobile. Consultez, ajoutez et modifiez-les sur ") + chargesState.webHost + "."
        action: Component {
            ZvButton {
                objectName: "fixedChargesOpenWeb"
                label: qsTr("Ouvrir sur le web")
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                onClicked: chargesState.openWeb()
            }
        }
    }

    FixedChargesKpis {
        width: parent ? parent.width : 0
        pageState: chargesState
    }

    FixedChargesFilters {
        width: parent ? parent.width : 0
        pageState: chargesState
        mobile: root.mobile
    }

    Loader {
        visible: !chargesState.hasError
        width: parent ? parent.width : 0
        height: visible ? item ? item.implicitHeight : 0 : 0
        sourceComponent: root.mobile ? mobileList : table
    }
    Component {
        id: table
        FixedChargesTable { pageState: chargesState }
    }
    Component {
        id: mobileList
        ScheduleMobileList {
            objectName: "fixedChargesMobileList"
            listState: chargesState
            revealKey: chargesState.loadCount
            card: Component { FixedChargesMobileCard { pageState: chargesState } }
            empty: Component { FixedChargesEmpty { pageState: chargesState } }
        }
    }

    ZvCard {
        objectName: "fixedChargesError"
        visible: chargesState.hasError
        width: parent ? parent.width : 0
        OpsErrorState {
            width: parent.width
            message: chargesState.error
            onRetryRequested: chargesState.retry()
        }
    }
}
