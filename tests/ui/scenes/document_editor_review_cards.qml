import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The review cards of the editor: the currency of a purchase under review (id 24) previewed in US
// dollars, and the bank payment card of a purchase with a suggested transaction (id 21).
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16
        DocumentFormCurrencyCard {
            id: fxCard
            width: parent.width
            documentId: 24
        }
        DocumentFormBankCard {
            width: parent.width
            documentId: 21
            typeSlug: "purchases"
        }
    }
    Timer {
        interval: 500
        running: true
        onTriggered: fxCard.fxState.preview("USD")
    }
}
