import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// A customer's page ("/customers/<id>"): the header with its actions, then the tabs
// "Informations", "Documents", "Transactions" and "Statistiques". The state loads the customer and
// its detail; the parts bind to it.
Rectangle {
    id: root

    property int customerId: 0
    readonly property alias pageState: showState

    function go(path) { showState.go(path); }
    function back() { showState.go("/customers"); }

    objectName: "customerShowPage"
    color: ZvTheme.pageBg

    CustomerShowPageState {
        id: showState
        context: AppServices.pageContext
        customerId: root.customerId
    }

    ListPageScaffold {
        id: scaffold
        objectName: "customerShowScroll"
        anchors.fill: parent
        spacing: 16

        // Error
        Column {
            objectName: "customerShowError"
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
                objectName: "customerShowBackToList"
                label: qsTr("Retour aux clients")
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Md
                icon: ZvIcons.solid(0xF060)
                onClicked: root.back()
            }
        }

        // Loading
        Column {
            objectName: "customerShowLoading"
            visible: !showState.hasError && (showState.loading || !showState.hasCustomer)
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
            objectName: "customerShowLoaded"
            active: !showState.hasError && !showState.loading && showState.hasCustomer
            visible: active
            width: parent.width
            sourceComponent: CustomerShowContent {
                pageState: showState
                onNavigate: (path) => root.go(path)
                onBack: root.back()
            }
        }
    }
}
