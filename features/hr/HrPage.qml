import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Hr

// The HR home ("/hr"): the header card and the three key figures, then the skeleton, the access-state card, or the
// country notice and the employees card. The state holds the data, the filter and every action.
OpsPage {
    id: root

    readonly property alias pageState: hrState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property real available: box.width - leftInset - rightInset
    readonly property int columns: available >= 1024 ? 4 : (available >= 560 ? 2 : 1)
    readonly property real tileWidth: (available - 16 * (columns - 1)) / columns
    readonly property bool showTiles: hrState.loading || hrState.access === HrPageState.Granted

    objectName: "hrPage"

    HrPageState {
        id: hrState
        context: AppServices.pageContext
    }

    Flow {
        objectName: "hrKpis"
        width: root.available
        spacing: 16

        ZvCard {
            width: root.tileWidth
            height: Math.max(96, implicitHeight)
            Row {
                spacing: 12
                ZvIconBox {
                    icon: ZvIcons.solid(0xF509)
                    size: 44
                    gradient: ZvGradients.linear(["#FF8B5CF6", "#FF6366F1"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    iconColor: "#FFFFFFFF"
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ZvLabel { text: qsTr("RH & Paie"); textStyle: ZvText.lg(ZvTheme.textPrimary, Font.Bold) }
                    ZvLabel { text: qsTr("Employés, contrats & horaires"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
            }
        }
        Repeater {
            model: root.showTiles ? [
                { label: qsTr("Employés"), value: hrState.employeesValue, caption: ZvTr.fill(qsTr("{count} lié(s) à un compte"), { count: hrState.linkedValue }) },
                { label: qsTr("Masse salariale / mois"), value: hrState.payrollValue + " €", caption: qsTr("Estimation brute") },
                { label: qsTr("Fiches de paie"), value: hrState.payslipsValue, caption: qsTr("Générées au total") }
            ] : []
            delegate: ZvCard {
                required property var modelData
                objectName: "hrKpiTile"
                width: root.tileWidth
                height: Math.max(96, implicitHeight)
                Column {
                    width: parent.width
                    spacing: 6
                    ZvLabel { text: modelData.label; textStyle: ZvText.xs(ZvTheme.textMuted, Font.DemiBold) }
                    ZvSkeleton { visible: !hrState.hasData; width: 72; height: 16 }
                    ZvLabel { objectName: "hrKpiValue"; visible: hrState.hasData; text: modelData.value; textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold) }
                    ZvLabel { text: hrState.hasData ? modelData.caption : " "; textStyle: ZvText.xs(ZvTheme.textFaint) }
                }
            }
        }
    }

    Item { width: 1; height: 16 }

    ZvCard {
        objectName: "hrSkeleton"
        visible: hrState.loading && !hrState.hasData
        width: root.available
        Column {
            width: parent.width
            spacing: 16
            Repeater {
                model: 4
                Row {
                    spacing: 12
                    ZvSkeleton { circle: true; width: 40; height: 40 }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        ZvSkeleton { width: 160; height: 12 }
                        ZvSkeleton { width: 220; height: 10 }
                    }
                }
            }
        }
    }

    HrCountryNotice {
        visible: hrState.access === HrPageState.Granted && hrState.hasData && !hrState.isBelgium
        width: root.available
    }
    Item { width: 1; height: 16; visible: hrState.access === HrPageState.Granted && hrState.hasData && !hrState.isBelgium }

    HrEmployeesCard {
        visible: hrState.access === HrPageState.Granted && hrState.hasData
        width: root.available
        pageState: hrState
        mobile: root.mobile
    }

    ZvCard {
        objectName: "hrAccessCard"
        visible: !(hrState.loading && !hrState.hasData) && hrState.access !== HrPageState.Granted
        width: root.available
        Loader {
            width: parent.width
            sourceComponent: hrState.access === HrPageState.NoShop || hrState.access === HrPageState.NotInstalled ? moduleState : errorState
        }
    }
    Component {
        id: moduleState
        ZvEmptyState {
            objectName: "hrAccessEmpty"
            icon: hrState.access === HrPageState.NoShop ? ZvIcons.solid(0xF54E) : ZvIcons.solid(0xF509)
            title: hrState.access === HrPageState.NoShop ? qsTr("Aucun shop sélectionné.") : qsTr("Module RH indisponible")
            message: hrState.access === HrPageState.NotInstalled ? qsTr("Le module RH n'est pas encore disponible sur ce serveur. Réessayez dans quelques instants.") : ""
            action: Component {
                ZvButton {
                    objectName: "hrRetry"
                    label: qsTr("Réessayer")
                    icon: ZvIcons.solid(0xF2F9)
                    variant: ZvButtonVariant.Secondary
                    onClicked: hrState.load(false)
                }
            }
        }
    }
    Component {
        id: errorState
        OpsErrorState {
            objectName: "hrAccessError"
            message: hrState.error.length > 0 ? hrState.error : qsTr("Impossible de charger les employés.")
            onRetryRequested: hrState.load(false)
        }
    }
}
