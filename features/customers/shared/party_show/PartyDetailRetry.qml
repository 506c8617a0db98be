import QtQuick
import Orvantis.Ui

// Under a card whose figures come from the party's detail, when that detail could not be read (the figures read
// "—"): the reason and "Réessayer", which reads the detail again.
ZvEmptyState {
    id: root

    property var pageState: null

    objectName: "partyDetailRetry"
    visible: !!pageState && pageState.detailError !== ""
    compact: true
    icon: ZvIcons.solid(0xF071)
    iconColor: "#EF4444"
    iconBackground: ZvTheme.isDark ? Qt.alpha("#EF4444", 0.15) : "#FEF2F2"
    title: qsTr("Chargement impossible")
    message: pageState ? pageState.detailError : ""
    action: Component {
        ZvButton {
            objectName: "partyDetailRetryButton"
            label: qsTr("Réessayer")
            variant: ZvButtonVariant.Secondary
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF021)
            onClicked: root.pageState.loadDetail()
        }
    }
}
