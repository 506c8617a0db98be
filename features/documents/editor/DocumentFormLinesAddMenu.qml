import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The "Ajouter" menu of the lines card: each entry appends a line of its kind, without moving the focus.
ZvDropdownMenu {
    id: root

    property DocumentFormController controller: null

    objectName: "linesAddMenu"
    menuWidth: 260
    alignRight: true
    entries: [
        ZvMenuItem { label: qsTr("Ligne produit / service"); icon: "fa-solid fa-box"; onTriggered: root.controller.addLine(LineDraft.Product) },
        ZvMenuItem { label: qsTr("Titre de section"); description: qsTr("Regroupe les lignes suivantes"); icon: ZvIcons.solid(0xF1DC); onTriggered: root.controller.addLine(LineDraft.Section) },
        ZvMenuItem { label: qsTr("Texte libre"); description: qsTr("Paragraphe mis en forme"); icon: ZvIcons.solid(0xF1DD); onTriggered: root.controller.addLine(LineDraft.Text) },
        ZvMenuItem { label: qsTr("Saut de page"); description: qsTr("Nouvelle page sur le PDF"); icon: "fa-solid fa-scissors"; onTriggered: root.controller.addLine(LineDraft.PageBreak) }
    ]

    ZvButton {
        objectName: "linesAddMenuButton"
        label: qsTr("Ajouter")
        icon: ZvIcons.solid(0xF067)
        trailingIcon: "fa-solid fa-chevron-down"
        variant: ZvButtonVariant.Outline
        size: ZvButtonSize.Sm
        onClicked: root.open()
    }
}
