import QtQuick
import Orvantis.Ui

// Every button variant in the three sizes, then disabled, loading, icons, pill and full width.
Rectangle {
    id: page
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    readonly property var variants: [
        { v: ZvButtonVariant.Primary, name: "Primaire" },
        { v: ZvButtonVariant.Gradient, name: "Dégradé" },
        { v: ZvButtonVariant.Secondary, name: "Secondaire" },
        { v: ZvButtonVariant.Outline, name: "Contour" },
        { v: ZvButtonVariant.Ghost, name: "Discret" },
        { v: ZvButtonVariant.Danger, name: "Supprimer" },
        { v: ZvButtonVariant.Link, name: "Lien" },
        { v: ZvButtonVariant.Dark, name: "Sombre" }
    ]
    function noop() {}

    Column {
        id: column
        x: 24
        y: 24
        width: page.width - 48
        spacing: 16

        Repeater {
            model: [ZvButtonSize.Sm, ZvButtonSize.Md, ZvButtonSize.Lg]
            Flow {
                id: sizeRow
                required property int modelData
                width: column.width
                spacing: 10
                Repeater {
                    model: page.variants
                    ZvButton {
                        required property var modelData
                        label: modelData.name
                        variant: modelData.v
                        size: sizeRow.modelData
                        onClicked: page.noop()
                    }
                }
            }
        }

        ZvLabel { text: "Désactivés et en cours"; textStyle: ZvText.upper(ZvTheme.textFaint, 11) }
        Flow {
            width: column.width
            spacing: 10
            Repeater {
                model: page.variants
                ZvButton {
                    required property var modelData
                    label: modelData.name
                    variant: modelData.v
                    icon: "fa-solid fa-check"
                    enabled: false
                }
            }
        }
        Flow {
            width: column.width
            spacing: 10
            ZvButton { label: "Enregistrer"; loading: true; icon: "fa-solid fa-check"; onClicked: page.noop() }
            ZvButton { label: "Envoyer"; loading: true; variant: ZvButtonVariant.Secondary; trailingIcon: "fa-solid fa-arrow-right"; onClicked: page.noop() }
            ZvButton { label: "Petit"; size: ZvButtonSize.Sm; loading: true; variant: ZvButtonVariant.Gradient; onClicked: page.noop() }
            ZvButton { label: "Grand"; size: ZvButtonSize.Lg; loading: true; variant: ZvButtonVariant.Outline; onClicked: page.noop() }
        }

        ZvLabel { text: "Icônes, pilule, couleurs"; textStyle: ZvText.upper(ZvTheme.textFaint, 11) }
        Flow {
            width: column.width
            spacing: 10
            ZvButton { label: "Nouveau client"; icon: ZvIcons.solid(0x2b); onClicked: page.noop() }
            ZvButton { label: "Suivant"; trailingIcon: "fa-solid fa-arrow-right"; variant: ZvButtonVariant.Secondary; onClicked: page.noop() }
            ZvButton { label: "Exporter"; icon: "download"; variant: ZvButtonVariant.Outline; onClicked: page.noop() }
            ZvButton { label: "Valider"; color: "#FF10B981"; pill: true; icon: "fa-solid fa-check"; onClicked: page.noop() }
            ZvButton { label: "Contour vert"; color: "#FF10B981"; variant: ZvButtonVariant.Outline; onClicked: page.noop() }
            ZvButton {
                label: "Trois couleurs"
                variant: ZvButtonVariant.Gradient
                pill: true
                gradient: ZvGradients.linear(["#FF312E81", "#FF4F46E5", "#FF7C3AED"], [0, 0.55, 1])
                onClicked: page.noop()
            }
            ZvButton { label: "Voir tout"; variant: ZvButtonVariant.Link; trailingIcon: "fa-solid fa-chevron-right"; onClicked: page.noop() }
            ZvButton { width: 120; label: "Un libellé bien trop long pour le bouton"; variant: ZvButtonVariant.Secondary; onClicked: page.noop() }
        }
        ZvButton { label: "Pleine largeur"; fullWidth: true; size: ZvButtonSize.Lg; variant: ZvButtonVariant.Gradient; icon: "fa-solid fa-rocket"; onClicked: page.noop() }
    }
}
