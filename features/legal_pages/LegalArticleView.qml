import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages

// A legal document rendered with the legal pages' typography from its HTML text. Links are
// active only with linksEnabled: each pressed link is reported by linkActivated, for the page to
// open.
Item {
    id: root

    property string html
    property bool linksEnabled: false
    readonly property alias article: article

    signal linkActivated(string href)

    // The vertical position of the heading with the layout key (a table-of-contents entry's key), or -1.
    function keyY(key) {
        return view.keyY(key);
    }

    implicitHeight: view.implicitHeight

    LegalArticle {
        id: article
        html: root.html
        dark: ZvTheme.isDark
        dividerColor: ZvTheme.divider
        linksEnabled: root.linksEnabled
    }

    LegalHtmlView {
        id: view
        width: root.width
        source: article
        linksEnabled: root.linksEnabled
        onLinkActivated: href => root.linkActivated(href)
    }
}
