import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Suppliers

// A supplier's page ("/suppliers/<id>"): the header with its actions, then the tabs
// "Informations", "Documents", "Transactions" and "Statistiques". The state loads the supplier and
// its detail; the parts bind to it.
Rectangle {
    id: root

    property int supplierId: 0
    readonly property alias pageState: showState
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real inset: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8

    function go(path) { showState.go(path); }
    function back() { showState.go("/suppliers"); }

    objectName: "supplierShowPage"
    color: ZvTheme.pageBg

    SupplierShowPageState {
        id: showState
        context: AppServices.pageContext
        supplierId: root.supplierId
    }

    Flickable {
        id: scroller
        objectName: "supplierShowScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + root.inset + root.inset + 72
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Controls.ScrollBar.vertical: ZvScrollBar { }

        Column {
            id: body
            x: root.inset
            y: root.inset
            width: scroller.width - 2 * root.inset
            spacing: 16

            // Error
            Column {
                objectName: "supplierShowError"
                visible: showState.hasError
                width: parent.width
                spacing: 12
                ListErrorState {
                    width: parent.width
                    title: "Chargement impossible"
                    message: showState.error
                    onRetryRequested: showState.load()
                }
                ZvButton {
                    objectName: "supplierShowBackToList"
                    label: qsTr("Retour aux fournisseurs")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Md
                    icon: ZvIcons.solid(0xF060)
                    onClicked: root.back()
                }
            }

            // Loading
            Column {
                objectName: "supplierShowLoading"
                visible: !showState.hasError && (showState.loading || !showState.hasSupplier)
                width: parent.width
                spacing: 24
                ZvCard {
                    width: parent.width
                    Item {
                        width: parent.width
                        implicitHeight: 56
                        ZvSkeleton { width: 56; height: 56; radius: 28 }
                        ZvSkeletonLines { x: 72; width: parent.width - 72; lines: 2; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
                ZvCard {
                    width: parent.width
                    ZvSkeletonLines { width: parent.width; lines: 6 }
                }
            }

            // Loaded
            Loader {
                objectName: "supplierShowLoaded"
                active: !showState.hasError && !showState.loading && showState.hasSupplier
                visible: active
                width: parent.width
                sourceComponent: SupplierShowContent {
                    pageState: showState
                    onNavigate: (path) => root.go(path)
                    onBack: root.back()
                }
            }
        }
    }
}
