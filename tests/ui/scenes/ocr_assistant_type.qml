import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The document-reading assistant on its first step, over a plain page (signed in: the types load from the stand-in).
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    ZvOverlayHost { anchors.fill: parent }
    OcrAssistantHost {
        id: host
        context: AppServices.pageContext
        Component.onCompleted: Qt.callLater(openAssistant)
    }
}
