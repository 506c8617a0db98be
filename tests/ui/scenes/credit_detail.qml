import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The detail of the everyday shop's first credit against the stand-in, on a card as its modal holds it.
Rectangle {
    implicitHeight: 1100
    color: ZvTheme.pageBg

    Rectangle {
        x: 24
        y: 24
        width: parent.width - 48
        height: detail.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        CreditDetail {
            id: detail
            x: 24; y: 24
            width: parent.width - 48
            credit: ({ id: 1 })
        }
    }
}
