import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// The bank synchronisation page against the stand-in (shoot with --signed-in, and --many-bank-lines for a year of lines
// on three accounts); `withoutAttachment` turns the "Sans pièce jointe" toggle on once loaded.
Rectangle {
    id: scene
    property bool withoutAttachment: false
    implicitHeight: width < 768 ? 2200 : 1500
    color: ZvTheme.pageBg

    BankSyncPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() { page.pageState.withoutAttachment = scene.withoutAttachment; }
        }
    }
}
