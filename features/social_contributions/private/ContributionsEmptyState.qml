import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// No contribution to show: the web-only notice after a 404, else why (filters, or nothing yet) and "Nouvelle cotisation".
ZvEmptyState {
    id: root

    property SocialContributionsPageState pageState: null
    readonly property bool webOnly: pageState ? pageState.webOnly : false

    objectName: "scEmpty"
    icon: ZvIcons.solid(0xF3ED)
    iconColor: webOnly ? "#14B8A6" : ZvTheme.textMuted
    title: webOnly ? SocialContributionVocabulary.webOnly() : qsTr("Aucune cotisation sociale")
    message: pageState ? pageState.emptyMessage : ""
    action: root.webOnly ? openWeb : create

    Component {
        id: openWeb
        ZvButton {
            objectName: "scEmptyOpenWeb"
            label: qsTr("Ouvrir sur le web")
            variant: ZvButtonVariant.Secondary
            icon: ZvIcons.solid(0xF08E)
            onClicked: root.pageState.openWeb()
        }
    }
    Component {
        id: create
        ZvButton {
            objectName: "scEmptyCreate"
            label: qsTr("Nouvelle cotisation")
            icon: ZvIcons.solid(0x2B)
            color: "#0D9488"
            onClicked: root.pageState.requestCreate()
        }
    }
}
