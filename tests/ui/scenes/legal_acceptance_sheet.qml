import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.LegalPages

// The blocking acceptance sheet over a window once the terms status has loaded from the stand-in.
Rectangle {
    id: root
    implicitHeight: width < 768 ? 844 : 900
    color: ZvTheme.pageBg

    LegalPageState {
        id: terms
        context: AppServices.pageContext
        slug: "terms_of_service"
        onStatusChanged: {
            if (termsStatus !== undefined && !root.opened) {
                root.opened = true;
                ZvOverlays.modal(Qt.resolvedUrl("qrc:/Orvantis/LegalPages/LegalAcceptanceSheet.qml"), {
                    properties: { status: termsStatus, blocking: true, sheetHeight: Math.max(300, Math.min(920, root.height * 0.85 - 86)) },
                    title: "Conditions générales",
                    icon: "fa-solid fa-file-signature",
                    size: ZvModalSize.Xl,
                    padding: 0,
                    scrollable: false,
                    forceDialog: true,
                    dismissible: false,
                    showClose: false
                });
            }
        }
    }
    property bool opened: false

    ZvOverlayHost {
        anchors.fill: parent
    }
}
