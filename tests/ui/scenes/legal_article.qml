import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages

// The general terms delivered with the application, rendered as the legal pages show them, on a card.
// Reads the text from the resources: shoot with QML_XHR_ALLOW_FILE_READ=1.
Rectangle {
    id: root
    property string html
    implicitHeight: card.height + 48
    color: ZvTheme.pageBg

    Component.onCompleted: {
        const request = new XMLHttpRequest();
        request.onreadystatechange = () => {
            if (request.readyState === XMLHttpRequest.DONE)
                root.html = request.responseText;
        };
        request.open("GET", "qrc:/assets/legal/terms_of_service.fr.html");
        request.send();
    }

    Rectangle {
        id: card
        x: 24
        y: 24
        width: root.width - 48
        height: article.implicitHeight + 48
        radius: 12
        color: ZvTheme.surface
        border.color: ZvTheme.divider

        LegalArticleView {
            id: article
            x: 24
            y: 24
            width: parent.width - 48
            html: root.html
            linksEnabled: true
        }
    }
}
