import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The editor's lines card on a new invoice of the stand-in, with a product line, a section, a free
// text and a page break; the advanced mode with one drawer open, unless the width is below 720.
Rectangle {
    id: scene
    implicitHeight: 1400
    color: ZvTheme.pageBg

    DocumentFormController {
        id: form
        context: AppServices.pageContext
        typeSlug: "invoices"
        onLoaded: {
            const first = form.lines.lineAt(0);
            first.title = "Développement site web";
            first.quantityText = "3";
            first.unitPriceText = "450";
            first.accountingCode = "701000";
            form.addLine(LineDraft.Section, 0).title = "Prestations";
            const text = form.addLine(LineDraft.Text);
            text.textHtml = "<p>Conditions particulières : livraison en deux phases.</p>";
            const second = form.addLine(LineDraft.Product);
            second.title = "Hébergement annuel";
            second.unitPriceText = "120";
            second.discountText = "10";
            second.note = "Renouvellement";
            form.addLine(LineDraft.PageBreak);
            form.setAdvancedMode(scene.width >= 720);
            if (scene.width >= 720)
                form.toggleAdvanced(first);
            form.touch();
        }
        Component.onCompleted: start()
    }

    DocumentFormLines {
        x: 12
        y: 12
        width: scene.width - 24
        controller: form
    }
}
