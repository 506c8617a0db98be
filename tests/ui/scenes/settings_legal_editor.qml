import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The terms editor over the window on a few articles; with `source` it shows the HTML source.
Rectangle {
    id: scene
    property bool source: false
    implicitHeight: 1000
    color: ZvTheme.pageBg

    LegalDocumentsSectionState { id: notices }
    LegalTermsEditorLayer {
        id: layer
        html: "<h2>Conditions générales de vente</h2><p><b>Article 1 – Objet.</b> Les présentes conditions régissent les prestations.</p>"
              + "<ul><li>Acompte de 30 % à la commande</li><li>Solde à la livraison</li></ul>"
              + "<p><b>Article 2 – Paiement.</b> Les factures sont payables à <u>30 jours</u>.</p><div style=\"text-align: center;\"><i>Tribunal compétent : Namur</i></div>"
        notice: notices.webOnlyNotice
        Component.onCompleted: if (scene.source) layer.panel.toggleHtml()
    }
}
