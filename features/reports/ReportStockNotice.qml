import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// In place of a stock table: the web-only notice when the backend lacks the stock reports, else the error in red with
// "Réessayer" (retryRequested).
Item {
    id: root

    property bool apiMissing: false
    property string message

    signal retryRequested

    implicitHeight: apiMissing ? notice.implicitHeight : (message.length > 0 ? failure.implicitHeight + 24 : 0)
    visible: apiMissing || message.length > 0

    ReportWebOnlyNotice {
        id: notice
        objectName: "reportsStockApiMissing"
        visible: root.apiMissing
        width: parent.width
        text: qsTr("Les données de stock ne sont pas encore exposées par l'API de l'application. Elles restent consultables sur la version web.")
    }
    Column {
        id: failure
        visible: !root.apiMissing
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 10
        ZvLabel {
            objectName: "reportsStockError"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.message
            textStyle: ZvText.sm("#EF4444")
        }
        ZvButton {
            objectName: "reportsStockRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            label: qsTr("Réessayer")
            variant: ZvButtonVariant.Secondary
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF021)
            onClicked: root.retryRequested()
        }
    }
}
