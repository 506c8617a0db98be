import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The bar above a document: back to the list at the left; at the right the step to the previous
// document, the position among the documents of the type over their count, the step to the next.
Rectangle {
    id: bar

    property Item page
    readonly property DocumentPageState pageState: page ? page.pageState : null
    readonly property bool mobile: page ? page.mobile : false

    objectName: "documentPageNavBar"
    implicitHeight: 52
    radius: 16
    color: Qt.rgba(ZvTheme.surface.r, ZvTheme.surface.g, ZvTheme.surface.b, 0.92)
    border.color: ZvTheme.border
    border.width: 1

    // The back control, filled with the accent while hovered.
    Rectangle {
        id: backControl
        objectName: "documentPageBack"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        width: backRow.implicitWidth + 20
        radius: 10
        color: backHover.hovered ? ZvTheme.accent : "transparent"
        Row {
            id: backRow
            anchors.centerIn: parent
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-arrow-left"; size: 14; color: backHover.hovered ? "white" : ZvTheme.textPrimary }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                visible: !bar.mobile
                text: qsTr("Retour à la liste")
                textStyle: ZvText.sm(backHover.hovered ? "white" : ZvTheme.textPrimary, 500)
            }
        }
        ZvHover { id: backHover; anchors.fill: parent; focusRadius: 10; onTapped: bar.page.back() }
    }

    component StepButton: Rectangle {
        id: step
        property string path
        property string number
        property bool leading: true
        readonly property bool enabledStep: path.length > 0
        readonly property color ink: enabledStep ? ZvTheme.textPrimary : ZvTheme.textFaint
        height: 36
        width: stepRow.implicitWidth + 20
        radius: 10
        color: enabledStep && stepHover.hovered ? ZvTheme.hover : "transparent"
        Row {
            id: stepRow
            anchors.centerIn: parent
            spacing: 6
            ZvIcon { visible: step.leading; anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-chevron-left"; size: 12; color: step.ink }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: !step.enabledStep ? "-" : bar.mobile ? (step.leading ? qsTr("Précédent") : qsTr("Suivant")) : step.number
                textStyle: ZvText.sm(step.ink, 500)
            }
            ZvIcon { visible: !step.leading; anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-chevron-right"; size: 12; color: step.ink }
        }
        ZvHover { id: stepHover; anchors.fill: parent; active: step.enabledStep; focusRadius: 10; onTapped: bar.pageState.go(step.path) }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        StepButton {
            objectName: "documentPagePrevious"
            leading: true
            path: bar.pageState ? bar.pageState.previousPath : ""
            number: bar.pageState ? bar.pageState.previousNumber : ""
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel {
                objectName: "documentPagePosition"
                text: bar.pageState ? bar.pageState.positionText : "-"
                textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
            }
            ZvLabel {
                text: " / " + (bar.pageState ? bar.pageState.siblingCount : 0)
                textStyle: ZvText.sm(ZvTheme.textSecondary)
            }
        }
        StepButton {
            objectName: "documentPageNext"
            leading: false
            path: bar.pageState ? bar.pageState.nextPath : ""
            number: bar.pageState ? bar.pageState.nextNumber : ""
        }
    }
}
