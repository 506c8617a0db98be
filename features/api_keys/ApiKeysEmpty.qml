import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// The key list without keys: a first key to generate, or (keys routes not offered) the way to the web version.
ZvEmptyState {
    id: root

    property ApiKeysPageState pageState
    readonly property bool missing: pageState !== null && pageState.mode === "missing"

    objectName: "apiKeysEmpty"
    icon: ZvIcons.solid(0xF084)
    title: "Aucune clé API"
    message: missing ? "Les clés de ce shop ne peuvent pas encore être affichées dans l'application. Consultez-les sur la version web."
                     : "Générez votre première clé API pour accéder aux données de votre shop."
    action: missing ? openWebButton : generateButton

    Component {
        id: openWebButton
        ZvButton {
            objectName: "apiKeysEmptyOpenWeb"
            label: "Ouvrir sur le web"
            variant: ZvButtonVariant.Secondary
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF35D)
            onClicked: root.pageState.openWeb()
        }
    }
    Component {
        id: generateButton
        ZvButton {
            objectName: "apiKeysEmptyGenerate"
            label: "Générer une clé"
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0x2B)
            onClicked: root.pageState.create()
        }
    }
}
