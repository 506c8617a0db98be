import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages

// A legal text with numbered sections and decorated boxes (shadows, angled and radial gradients, roman numbering), as
// the legal pages draw it on their card.
Rectangle {
    id: root
    implicitHeight: card.height + 48
    color: ZvTheme.pageBg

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
            html: "<h1>Conditions générales</h1>"
                + "<h2><span class='section-num'>1</span>Objet</h2><p>Les présentes conditions régissent l'utilisation du service.</p>"
                + "<h2><span class='section-num'>2</span>Compte et accès</h2>"
                + "<div style='padding:16px;background:#ffffff;border-radius:12px;box-shadow:0 10px 15px rgba(79,70,229,.35), 0 4px 6px rgba(15,23,42,.25);margin:24px 8px'>"
                + "Une boîte ombrée de deux ombres.</div>"
                + "<div style='padding:16px;border-radius:12px;color:#ffffff;background:linear-gradient(135deg, #6366f1, #ec4899);margin:16px 0'>"
                + "Un dégradé en biais, du coin haut gauche au coin bas droit.</div>"
                + "<div style='padding:16px;border-radius:12px;background:radial-gradient(circle, #fde68a, #f97316);margin:16px 0'>"
                + "Un dégradé circulaire.</div>"
                + "<div class='highlight-box'>Un encadré.</div>"
                + "<ol start='3998' style='list-style-type:upper-roman;padding-left:8rem'><li>Trois mille neuf cent nonante-huit</li><li>Suivant</li><li>Quatre mille</li></ol>"
            linksEnabled: true
        }
    }
}
