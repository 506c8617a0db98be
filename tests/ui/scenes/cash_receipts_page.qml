import QtQuick
import Orvantis.Ui
import Orvantis.CashReceipts

// The cash receipts register against the stand-in (the everyday shop's 700 generated receipts); "--set form=new"
// opens the form of a new receipt, "--set form=15" the form of document 15, once the first page is in.
Rectangle {
    id: scene

    property string form: ""

    implicitHeight: width < 768 ? 2900 : 2200
    color: ZvTheme.pageBg

    CashReceiptsPage {
        id: page
        anchors.fill: parent
        create: scene.form === "new"
        receiptId: scene.form.length > 0 && scene.form !== "new" ? Number(scene.form) : -1
    }
    ZvOverlayHost {
        visible: scene.form.length > 0
        anchors.fill: parent
    }
    // The demo user's terms sheet is set aside.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (String(request.content ? request.content.url : "").indexOf("CashReceiptForm") < 0) request.dismiss(); }
    }
}
