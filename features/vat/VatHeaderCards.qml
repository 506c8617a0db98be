import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// The page's four header cards over every loaded period, whatever the filters: the title card, then the counts of
// the periods not submitted, submitted and not paid, and paid. 4 columns from 1200, 2 from 600, else 1.
Flow {
    id: root

    property VatDeclarationsPageState pageState: null
    readonly property int columns: width >= 1200 ? 4 : width >= 600 ? 2 : 1
    readonly property real cardWidth: (width - 16 * (columns - 1)) / columns
    readonly property bool loading: pageState ? pageState.loading : true
    // Not read after a failed load: the counts show "—", never 0 nor those of before.
    readonly property bool read: pageState ? !pageState.hasError : false

    objectName: "vatHeaderCards"
    spacing: 16

    ZvReveal {
        width: root.cardWidth
        height: titleCard.implicitHeight
        delay: 0
        duration: 260
        ZvGradientCard {
            id: titleCard
            objectName: "vatTitleCard"
            width: parent.width
            implicitHeight: Math.max(titleRow.implicitHeight + 40, 112)
            padding: 20
            radius: 20
            gradient: ZvGradients.linear(["#4F46E5", "#4338CA", "#5B21B6"], [], Qt.point(-1, -1), Qt.point(1, 1))
            Row {
                id: titleRow
                width: parent.width
                spacing: 14
                Rectangle {
                    width: 46
                    height: 46
                    radius: 14
                    color: Qt.rgba(1, 1, 1, 0.2)
                    ZvIcon { anchors.centerIn: parent; icon: ZvIcons.regular(0xF15C); size: 20; color: "white" }
                }
                Column {
                    width: parent.width - 60
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    ZvLabel { width: parent.width; text: qsTr("Déclarations TVA"); elide: Text.ElideRight; textStyle: ZvText.lg("white", Font.Bold) }
                    ZvLabel {
                        width: parent.width
                        text: qsTr("Suivez et gérez vos déclarations TVA")
                        wrapMode: Text.WordWrap
                        textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.8))
                    }
                }
            }
        }
    }
    ZvReveal {
        width: root.cardWidth
        height: pendingCard.implicitHeight
        delay: 40
        duration: 260
        VatCounterCard {
            id: pendingCard
            objectName: "vatCounterPending"
            width: parent.width
            label: qsTr("Non soumises")
            caption: qsTr("Non soumise")
            icon: ZvIcons.regular(0xF017)
            gradient: VatPeriodFormat.statusGradient("pending")
            count: root.read ? root.pageState.notSubmittedCount : null
            loading: root.loading
        }
    }
    ZvReveal {
        width: root.cardWidth
        height: submittedCard.implicitHeight
        delay: 80
        duration: 260
        VatCounterCard {
            id: submittedCard
            objectName: "vatCounterSubmitted"
            width: parent.width
            label: qsTr("Soumises")
            caption: qsTr("Soumise")
            icon: ZvIcons.regular(0xF1D8)
            gradient: VatPeriodFormat.statusGradient("submitted")
            count: root.read ? root.pageState.submittedCount : null
            loading: root.loading
        }
    }
    ZvReveal {
        width: root.cardWidth
        height: paidCard.implicitHeight
        delay: 120
        duration: 260
        VatCounterCard {
            id: paidCard
            objectName: "vatCounterPaid"
            width: parent.width
            label: qsTr("Payées")
            caption: qsTr("Payée")
            icon: ZvIcons.regular(0xF058)
            gradient: VatPeriodFormat.statusGradient("paid")
            count: root.read ? root.pageState.paidCount : null
            loading: root.loading
        }
    }
}
