import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents
import Orvantis.Hr

// The payslip modal's body: the zoom bar and "Télécharger" above the preview, which shows the loader while the PDF
// is generated, the pages once it is there, or "Fiche de paie indisponible" after a failure.
Item {
    id: root

    property alias employeeId: payslip.employeeId
    property alias employeeName: payslip.employeeName
    property alias month: payslip.month
    property alias year: payslip.year
    readonly property alias payslipState: payslip

    objectName: "hrPayslipBody"
    implicitWidth: 900
    implicitHeight: Math.max(320, Math.min(1000, (Window.height > 0 ? Window.height : 800) * 0.78))

    HrPayslipState {
        id: payslip
        context: AppServices.pageContext
    }

    Rectangle {
        id: toolbar
        width: parent.width
        height: 52
        color: ZvTheme.surface
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            ZvButton {
                objectName: "hrPayslipZoomOut"
                visible: payslip.showZoomBar
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF010)
                onClicked: payslip.zoomState.zoomBy(-1)
            }
            ZvLabel {
                objectName: "hrPayslipZoom"
                visible: payslip.showZoomBar
                text: payslip.zoomText
                textStyle: ZvText.sm(ZvTheme.textSecondary, Font.DemiBold)
            }
            ZvButton {
                objectName: "hrPayslipZoomIn"
                visible: payslip.showZoomBar
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF00E)
                onClicked: payslip.zoomState.zoomBy(1)
            }
            Item { Layout.fillWidth: true }
            ZvButton {
                objectName: "hrPayslipDownload"
                visible: payslip.hasFile
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF019)
                label: qsTr("Télécharger")
                onClicked: payslip.download()
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
    }

    Rectangle {
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: ZvTheme.isDark ? ZvTheme.surface : "#FFF1F5F9"
        clip: true

        Loader {
            id: viewer
            anchors.fill: parent
            // Every fetch clears the file first, so each loaded file gets a fresh viewer.
            active: payslip.hasFile && !(payslip.error.length > 0)
            visible: !payslip.showError
            sourceComponent: Item {
                DocumentPdfPagesView {
                    anchors.fill: parent
                    zoom: payslip.zoomState
                    loader: payslip.loader
                }
                ZvDotsLoader {
                    anchors.centerIn: parent
                    visible: !payslip.zoomState.loaded
                }
            }
        }

        Column {
            objectName: "hrPayslipLoading"
            visible: !payslip.hasFile && !payslip.showError
            anchors.centerIn: parent
            spacing: 12
            ZvDotsLoader { anchors.horizontalCenter: parent.horizontalCenter }
            ZvLabel { text: qsTr("Génération de la fiche de paie…"); textStyle: ZvText.sm(ZvTheme.textMuted) }
        }

        Flickable {
            visible: payslip.showError
            anchors.fill: parent
            contentHeight: Math.max(height, failure.implicitHeight + 48)
            ZvEmptyState {
                id: failure
                objectName: "hrPayslipError"
                width: Math.min(parent.width - 48, 480)
                x: (parent.width - width) / 2
                y: Math.max(24, (parent.height - implicitHeight) / 2)
                icon: ZvIcons.solid(0xF071)
                title: qsTr("Fiche de paie indisponible")
                message: payslip.error.length > 0 ? payslip.error : qsTr("L'aperçu du PDF a échoué. Téléchargez le fichier pour l'ouvrir.")
                action: Component {
                    ZvButton {
                        objectName: "hrPayslipErrorAction"
                        label: payslip.error.length > 0 ? qsTr("Réessayer") : qsTr("Télécharger")
                        icon: payslip.error.length > 0 ? ZvIcons.solid(0xF2F9) : ZvIcons.solid(0xF019)
                        onClicked: payslip.error.length > 0 ? payslip.fetch() : payslip.download()
                    }
                }
            }
        }
    }
}
