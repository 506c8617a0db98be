import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages
import Orvantis.Settings

// A short preview of the terms: a light rounded card at most `maxHeight` high whose content
// scrolls inside it.
Rectangle {
    id: root

    property string html
    property real maxHeight: 200

    objectName: "legalHtmlPreview"
    implicitHeight: Math.min(maxHeight, view.implicitHeight + 32)
    color: "#FFF9FAFB"
    border.width: 1
    border.color: "#FFF3F4F6"
    radius: 12
    clip: true

    LegalTermsLayout {
        id: terms
        html: root.html
        sheet: false
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: 1
        contentHeight: view.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        LegalHtmlView {
            id: view
            x: 15
            y: 15
            width: root.width - 32
            source: terms
        }
    }
}
