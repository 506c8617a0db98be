import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// The detail of the everyday shop's first payment plan against the stand-in, on a card as its modal holds it.
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    Rectangle {
        x: 24
        y: 24
        width: parent.width - 48
        height: detail.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        PaymentPlanDetail {
            id: detail
            x: 24; y: 24
            width: parent.width - 48
            plan: ({ id: 1 })
        }
    }
}
