import QtQuick
import Orvantis.Ui

// The rich text editor holding formatted sample text (bold, italic, colour, a link, a centred
// line, a bullet and a numbered list), with one of its menus open: `menu` is "" (none), "size",
// "font", "palette" or "link" (set with --set menu=…). The text is selected first so that the
// toolbar shows the state of its first characters. `items` (--set items=N) makes the numbered list
// N items long, for its markers of two digits.
Rectangle {
    id: root

    property string menu: ""
    property int items: 2

    function numberedItems() {
        let out = "<li><font face=\"Poppins\">Essais</font></li><li>Réglages</li>";
        for (let i = 3; i <= root.items; ++i)
            out += "<li>Contrôle <b>" + i + "</b></li>";
        return out;
    }

    implicitHeight: 560
    color: ZvTheme.pageBg

    function findNamed(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.findNamed(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    ZvRichTextController {
        id: sample
        html: "<div><b>Installation</b> de la <i>pompe à chaleur</i> et <font color=\"#ef4444\">mise en service</font></div>"
            + "<div style=\"text-align: center;\"><font size=\"5\">Garantie deux ans</font></div>"
            + "<ul><li>Dépose de l'ancienne chaudière</li><li>Raccordement <a href=\"https://ex.be/fiche\">fiche technique</a></li></ul>"
            + "<ol>" + root.numberedItems() + "</ol>"
    }

    ZvRichTextEditor {
        id: editor
        x: 24
        y: 24
        width: Math.min(root.width - 48, 720)
        controller: sample
        label: "Description détaillée (sous l'intitulé sur le PDF)"
        placeholder: "Détail de la prestation, caractéristiques, mise en forme..."
        maxLines: 6 + root.items
    }

    ZvOverlayHost { anchors.fill: parent }

    Timer {
        running: true
        interval: 50
        onTriggered: {
            sample.setSelection(0, 12);
            const names = { size: "richTextSizeChip", font: "richTextFontChip", palette: "richTextColor", link: "richTextLink" };
            const control = names[root.menu] ? root.findNamed(editor, names[root.menu]) : null;
            if (control)
                control.activated();
        }
    }
}
