import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// One VAT period as a card on its status gradient: the status and label, collected and deductible VAT, the balance
// to pay or to recover, the submission and deadline strip, and the footer's buttons, which follow the period's flags.
// `card` is a VatPeriodFormat.card map with its busy flag; the card raises its requests and the page decides.
Item {
    id: root

    property var card: ({})
    readonly property bool busy: card.busy === true
    readonly property bool paid: card.status === "paid"

    signal openRequested()
    signal submitRequested()
    signal markPaidRequested()
    signal unmarkPaidRequested()

    objectName: "vatDeclarationCard"
    implicitHeight: body.implicitHeight

    ZvBoxShadow {
        anchors.fill: face
        anchors.margins: -extent
        radius: 24
        blur: 24
        offsetY: 8
        color: Qt.rgba(0.26, 0.22, 0.79, 0.22)
    }
    ZvGradientBox {
        id: face
        anchors.fill: parent
        radius: 24
        gradient: VatPeriodFormat.statusGradient(root.card.status || "pending")
    }

    Column {
        id: body
        width: parent.width

        // Header: status icon, label and period line, status pill (a menu when paid).
        Item {
            width: parent.width
            height: 76
            Rectangle {
                id: statusIcon
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 42
                height: 42
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.2)
                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.regular(root.card.statusIcon || 0xF017); size: 18; color: "white" }
            }
            Column {
                x: statusIcon.x + statusIcon.width + 12
                width: pill.x - x - 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ZvLabel { objectName: "vatCardLabel"; width: parent.width; text: root.card.label || ""; elide: Text.ElideRight; maximumLineCount: 1; textStyle: ZvText.base("white", Font.Bold) }
                ZvLabel {
                    objectName: "vatCardPeriod"
                    visible: (root.card.periodLine || "").length > 0
                    width: parent.width
                    text: root.card.periodLine || ""
                    elide: Text.ElideRight
                    textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.8))
                }
            }
            Item {
                id: pill
                x: parent.width - 20 - width
                anchors.verticalCenter: parent.verticalCenter
                width: root.paid ? paidMenu.implicitWidth : statusPill.implicitWidth
                height: 24
                VatGlassPill {
                    id: statusPill
                    visible: !root.paid
                    label: root.card.statusLabel || ""
                }
                ZvDropdownMenu {
                    id: paidMenu
                    objectName: "vatPaidMenu"
                    visible: root.paid
                    enabled: !root.busy
                    menuWidth: 230
                    entries: [
                        ZvMenuItem {
                            label: qsTr("Démarquer comme payée")
                            icon: ZvIcons.solid(0xF0E2)
                            danger: true
                            onTriggered: root.unmarkPaidRequested()
                        }
                    ]
                    Item {
                        implicitWidth: root.busy ? 24 : paidPill.implicitWidth
                        implicitHeight: 24
                        VatGlassPill { id: paidPill; visible: !root.busy; label: root.card.statusLabel || ""; icon: ZvIcons.solid(0xF078) }
                        ZvSpinner { visible: root.busy; anchors.centerIn: parent; size: 16; color: "white" }
                        ZvHover { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onTapped: paidMenu.open() }
                    }
                }
            }
        }

        // Amounts and balance.
        Column {
            x: 20
            width: parent.width - 40
            spacing: 8
            VatAmountRow { width: parent.width; label: qsTr("TVA collectée"); amount: root.card.collectedText || "" }
            VatAmountRow { width: parent.width; label: qsTr("TVA déductible"); amount: root.card.deductibleText || "" }
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.2) }
            Item {
                width: parent.width
                height: 30
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(root.card.balanceIcon || 0x3D); size: 14; color: "white" }
                    ZvLabel { objectName: "vatCardBalanceLabel"; anchors.verticalCenter: parent.verticalCenter; text: root.card.balanceLabel || ""; textStyle: ZvText.sm("white", Font.DemiBold) }
                }
                ZvLabel {
                    objectName: "vatCardBalance"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.card.balanceText || ""
                    textStyle: ZvText.xl("white", Font.Black)
                }
            }
            Item { width: 1; height: 6 }
        }

        // Submission and deadline strip.
        Rectangle {
            width: parent.width
            height: 40
            color: Qt.rgba(0, 0, 0, 0.1)
            Row {
                x: 20
                width: parent.width - 40
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF274); size: 12; color: Qt.rgba(1, 1, 1, 0.85) }
                ZvLabel {
                    objectName: "vatCardSubmission"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - deadline.implicitWidth - 60)
                    text: root.card.submissionLine || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.85))
                }
                Item { width: 6; height: 1 }
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF0F3); size: 12; color: Qt.rgba(1, 1, 1, 0.85) }
                ZvLabel { id: deadline; objectName: "vatCardDeadline"; anchors.verticalCenter: parent.verticalCenter; text: root.card.deadlineText || ""; textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.85)) }
            }
        }

        // Footer buttons, following the two flags.
        Rectangle {
            id: footer
            readonly property int count: 1 + (root.card.canSubmit ? 1 : 0) + (root.card.canMarkPaid ? 1 : 0)
            readonly property real buttonWidth: (width - 40 - 8 * (count - 1)) / count
            width: parent.width
            height: Math.max(66, footerButtons.implicitHeight + 24)
            radius: 24
            color: Qt.rgba(0, 0, 0, 0.05)
            Rectangle { width: parent.width; height: parent.radius; color: parent.color }
            Row {
                id: footerButtons
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                VatCardButton {
                    objectName: "vatCardOpen"
                    width: footer.buttonWidth
                    label: qsTr("Voir")
                    icon: ZvIcons.regular(0xF06E)
                    primary: false
                    enabled: !root.busy
                    onClicked: root.openRequested()
                }
                VatCardButton {
                    objectName: "vatCardSubmit"
                    visible: root.card.canSubmit === true
                    width: footer.buttonWidth
                    label: qsTr("Soumettre")
                    icon: ZvIcons.regular(0xF1D8)
                    primary: true
                    busy: root.busy
                    enabled: !root.busy
                    onClicked: root.submitRequested()
                }
                VatCardButton {
                    objectName: "vatCardMarkPaid"
                    visible: root.card.canMarkPaid === true
                    width: footer.buttonWidth
                    label: qsTr("Marquer payée")
                    icon: ZvIcons.regular(0xF058)
                    primary: true
                    busy: root.busy
                    enabled: !root.busy
                    onClicked: root.markPaidRequested()
                }
            }
        }
    }
}
