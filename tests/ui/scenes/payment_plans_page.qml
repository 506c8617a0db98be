import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// The payment plans page against the stand-in (the everyday shop's plans).
Rectangle {
    implicitHeight: width < 768 ? 1500 : 1000
    color: ZvTheme.pageBg

    PaymentPlansPage {
        anchors.fill: parent
    }
}
