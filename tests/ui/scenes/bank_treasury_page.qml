import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// The treasury page against the stand-in (shoot with --signed-in --many-bank-lines); `account` selects one account.
Rectangle {
    id: scene
    property string account
    implicitHeight: width < 768 ? 2400 : 1500
    color: ZvTheme.pageBg

    BankTreasuryPage {
        anchors.fill: parent
        account: scene.account
    }
}
