import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages
import Orvantis.Settings

// The editor's preview: the desk colour around an A4 sheet (at most 794 wide, centred) showing the
// controller's HTML, rebuilt whenever it changes. With `doubleTapEnabled` the sheet shows the text
// pointer and a double tap emits doubleTapped.
Rectangle {
    id: root

    property LegalEditorController controller: null
    property color desk: ZvTheme.surfaceAlt
    property bool doubleTapEnabled: false
    readonly property alias sheet: page

    signal doubleTapped()

    objectName: "legalEditablePage"
    color: desk

    LegalTermsLayout {
        id: terms
        html: root.controller ? root.controller.html : ""
        sheet: true
    }
    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: page.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        LegalA4Page {
            id: page
            objectName: "legalA4Page"
            width: Math.min(794, flick.width - 48)
            height: implicitHeight
            x: (flick.width - width) / 2
            y: 24
            LegalHtmlView {
                width: page.contentWidth
                source: terms
            }
            MouseArea {
                anchors.fill: parent
                enabled: root.doubleTapEnabled
                cursorShape: root.doubleTapEnabled ? Qt.IBeamCursor : Qt.ArrowCursor
                onDoubleClicked: root.doubleTapped()
            }
        }
    }
}
