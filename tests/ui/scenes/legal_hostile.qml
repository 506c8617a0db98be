import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages

// A hostile legal text: 40 nested boxes, a script, an unclosed table and 5 MB of bold words.
Rectangle {
    implicitHeight: 900
    color: ZvTheme.surface

    LegalArticleView {
        x: 24
        y: 24
        width: parent.width - 48
        html: "<script>alert(1)</script><h2>Titre <b>gras" + "<div style='padding:2px;border:1px solid #7c3aed'>".repeat(40) + "profond</div>"
            + "<table border=1><tr><td>a<td>b<tr><td>c" + "<p>" + "<b>mot</b> ".repeat(600000)
    }
}
