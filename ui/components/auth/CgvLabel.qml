import QtQuick
import Orvantis.Ui

// The terms acceptance line of the registration form: "J'accepte les " and the link to the sales
// terms, then the use terms, each part translated. The plain parts are white at 0.7; the link is
// light indigo, medium weight and underlined, with the hand pointer; a tap on it raises
// linkTapped(). The rest of the line does nothing. Give it a width: it wraps.
Text {
    id: root

    signal linkTapped()

    objectName: "cgvLabel"
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font.family: "Poppins"
    font.pixelSize: 13
    color: Qt.rgba(1, 1, 1, 0.7)
    linkColor: "#A5B4FC"
    text: ZvAuthKit.cgvHtml(qsTr("J'accepte les "), qsTr("Conditions Générales de Vente"), qsTr(" et les Conditions Générales d'Utilisation."))

    onLinkActivated: root.linkTapped()

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
