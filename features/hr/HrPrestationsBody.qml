import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvantis.App
import Orvantis.Ui
import Orvantis.Hr

// The prestations modal's body: the month bar, the box of day lines (or the loader, or the failure with
// "Réessayer"), the month's summary and the help line. Leaving a line's field saves it; so does closing the modal.
Column {
    id: root

    property alias employeeId: sheet.employeeId
    readonly property alias sheetState: sheet

    objectName: "hrPrestationsBody"
    width: parent ? parent.width : 520
    spacing: 12

    HrPrestationsState {
        id: sheet
        context: AppServices.pageContext
    }
    Component.onDestruction: sheet.finish()

    RowLayout {
        width: parent.width
        ZvButton {
            objectName: "hrPrestationsPrevious"
            size: ZvButtonSize.Sm
            variant: ZvButtonVariant.Secondary
            icon: ZvIcons.solid(0xF053)
            onClicked: { root.forceActiveFocus(); sheet.nav(-1) }
        }
        ZvLabel {
            objectName: "hrPrestationsTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: sheet.title
            textStyle: ZvText.base(ZvTheme.textPrimary, Font.Bold)
        }
        ZvButton {
            objectName: "hrPrestationsNext"
            size: ZvButtonSize.Sm
            variant: ZvButtonVariant.Secondary
            icon: ZvIcons.solid(0xF054)
            onClicked: { root.forceActiveFocus(); sheet.nav(1) }
        }
    }

    Rectangle {
        width: parent.width
        height: 340
        radius: 12
        color: "transparent"
        border.color: ZvTheme.border
        clip: true

        ZvDotsLoader { anchors.centerIn: parent; visible: sheet.loading }

        ZvEmptyState {
            objectName: "hrPrestationsError"
            visible: !sheet.loading && sheet.error.length > 0
            anchors.centerIn: parent
            width: parent.width - 32
            compact: true
            icon: ZvIcons.solid(0xF071)
            title: qsTr("Chargement impossible")
            message: sheet.error
            action: Component {
                ZvButton {
                    label: qsTr("Réessayer")
                    icon: ZvIcons.solid(0xF2F9)
                    onClicked: sheet.load()
                }
            }
        }

        ZvListView {
            objectName: "hrPrestationsList"
            visible: !sheet.loading && sheet.error.length === 0
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: sheet.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZvScrollBar { }
            delegate: HrPrestationLine {
                width: ListView.view.width
                sheet: root.sheetState
            }
        }
    }

    Text {
        objectName: "hrPrestationsSummary"
        visible: sheet.hasSummary && !sheet.loading && sheet.error.length === 0
        width: parent.width
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        font.pixelSize: 13
        color: ZvTheme.textSecondary
        text: "<b>" + sheet.workedDays + "</b> " + qsTr("jour(s) presté(s)") + " · <b>" + sheet.workedHours + "</b> " + qsTr("h prestées")
              + " · " + qsTr("total encodé") + " <b>" + sheet.totalHours + "</b> h"
    }

    ZvLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTr("Codes usuels : PR presté · V congé · CM maladie · F férié · RC récup · AB absent. Vous pouvez saisir n'importe quel code. Enregistrement automatique.")
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }
}
