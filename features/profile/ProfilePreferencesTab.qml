import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Profile

// The preferences tab: language, business card shop and time zone; time and date formats; simplified mode and the
// theme of this device; the note on the save button; the danger card with the account deletion. The choices go to
// the page's working copy, the theme applies at once, the deletion asks in its own modal.
Column {
    id: root

    property ProfileEditPageState pageState
    readonly property var working: pageState ? [pageState.working, pageState.countries, pageState.shops, pageState.languages] : []
    readonly property bool mobile: width < 600
    readonly property bool twoCols: width >= 620
    readonly property real colWidth: twoCols ? (width - (mobile ? 32 : 48) - 20) / 2 : width - (mobile ? 32 : 48)
    readonly property var theme: pageState ? pageState.themeController : null

    objectName: "profilePreferencesTab"
    spacing: 20

    component Choice: Column {
        id: choice
        property string label
        property var icon: null
        property var items: []
        property var value: null
        property string placeholder
        property bool searchable: false
        property string searchPlaceholder
        property string hint
        property bool skeleton: false
        signal picked(var value)
        width: root.colWidth
        spacing: 0
        ProfileULabel { text: choice.label; icon: choice.icon }
        ZvSkeletonLines { visible: choice.skeleton; width: parent.width; lines: 2 }
        ZvSelect {
            visible: !choice.skeleton
            width: parent.width
            items: choice.items
            value: choice.value
            placeholder: choice.placeholder
            searchable: choice.searchable
            searchPlaceholder: choice.searchPlaceholder.length > 0 ? choice.searchPlaceholder : qsTr("Rechercher...")
            helperText: choice.hint
            menuMinWidth: 280
            onChanged: (v) => { if (v !== null) choice.picked(v) }
        }
    }

    ProfilePrefCard {
        width: parent.width
        mobile: root.mobile
        title: qsTr("Langue & Région")
        subtitle: qsTr("Fuseau horaire")
        icon: ZvIcons.solid(0xF0AC)
        ZvDemoTarget {
            targetId: "profile.prefs.region"
            width: parent.width
            height: regionFlow.implicitHeight
            Flow {
                id: regionFlow
                width: parent.width
                spacing: 20
                Choice {
                    objectName: "profileLanguage"
                    label: qsTr("Langue")
                    icon: ZvIcons.solid(0xF1AB)
                    placeholder: qsTr("Sélectionner une langue")
                    searchable: true
                    skeleton: !root.pageState.optionsLoaded
                    items: root.pageState.languages.map((l) => ({ value: l.id, label: l.name, searchText: l.code }))
                    value: (root.working, root.pageState.optionValue("language_id") >= 0 ? root.pageState.optionValue("language_id") : null)
                    onPicked: (v) => root.pageState.set("language_id", v)
                }
                Choice {
                    objectName: "profileVcardShop"
                    label: qsTr("Boutique de la vCard")
                    icon: ZvIcons.solid(0xF54E)
                    placeholder: qsTr("Boutique par défaut")
                    searchable: root.pageState.vcardSearchable()
                    hint: qsTr("Boutique affichée sur votre carte de visite (QR), indépendamment de la boutique active.")
                    items: [{ value: 0, label: qsTr("Boutique par défaut"), icon: ZvIcons.solid(0xF54E) }].concat(
                        root.pageState.shops.map((s) => ({ value: s.id, label: s.name })))
                    value: (root.working, root.pageState.vcardShopValue())
                    onPicked: (v) => root.pageState.setVcardShop(v)
                }
                Choice {
                    objectName: "profileTimezone"
                    label: qsTr("Fuseau horaire")
                    icon: ZvIcons.regular(0xF017)
                    placeholder: qsTr("Sélectionner un fuseau horaire")
                    searchable: true
                    searchPlaceholder: qsTr("Rechercher un fuseau horaire...")
                    skeleton: !root.pageState.optionsLoaded
                    items: root.pageState.timezones.map((z) => ({ value: z.id, label: z.name, subtitle: z.extra.length > 0 ? z.extra : "UTC", searchText: z.extra }))
                    value: (root.working, root.pageState.optionValue("timezone_id") >= 0 ? root.pageState.optionValue("timezone_id") : null)
                    onPicked: (v) => root.pageState.set("timezone_id", v)
                }
            }
        }
    }

    ProfilePrefCard {
        width: parent.width
        mobile: root.mobile
        title: qsTr("Format des données")
        subtitle: qsTr("Format Heure, Format de date")
        icon: ZvIcons.regular(0xF133)
        Flow {
            width: parent.width
            spacing: 20
            Choice {
                objectName: "profileTimeFormat"
                label: qsTr("Format Heure")
                icon: ZvIcons.regular(0xF017)
                placeholder: qsTr("Sélectionner un format d'heure")
                skeleton: !root.pageState.optionsLoaded
                items: root.pageState.timeFormats.map((f) => ({ value: f.id, label: f.name, icon: ZvIcons.regular(0xF017) }))
                value: (root.working, root.pageState.optionValue("time_format_id") >= 0 ? root.pageState.optionValue("time_format_id") : null)
                onPicked: (v) => root.pageState.set("time_format_id", v)
            }
            Choice {
                objectName: "profileDateFormat"
                label: qsTr("Format de date")
                icon: ZvIcons.regular(0xF133)
                placeholder: qsTr("Sélectionner un format de date")
                skeleton: !root.pageState.optionsLoaded
                items: root.pageState.dateFormats.map((f) => ({ value: f.id, label: f.name, icon: ZvIcons.regular(0xF133) }))
                value: (root.working, root.pageState.optionValue("date_format_id") >= 0 ? root.pageState.optionValue("date_format_id") : null)
                onPicked: (v) => root.pageState.set("date_format_id", v)
            }
        }
    }

    ProfilePrefCard {
        width: parent.width
        mobile: root.mobile
        title: qsTr("Expérience")
        subtitle: qsTr("Mode simplifié et thème de cette application")
        icon: ZvIcons.solid(0xF0D0)
        Flow {
            width: parent.width
            spacing: 20
            Item {
                width: root.colWidth
                height: simplified.implicitHeight
                ZvSwitch {
                    id: simplified
                    objectName: "profileSimplifiedMode"
                    width: parent.width
                    label: qsTr("Mode simplifié")
                    description: qsTr("Interface allégée : seules les fonctions essentielles sont affichées.")
                    value: (root.working, ["1", "true", "yes", "on"].indexOf(root.pageState.text("simplified_mode").trim().toLowerCase()) >= 0)
                    onChanged: (on) => root.pageState.set("simplified_mode", on)
                }
            }
            Choice {
                objectName: "profileTheme"
                label: qsTr("Thème")
                icon: ZvIcons.solid(0xF53F)
                hint: qsTr("Appliqué immédiatement et mémorisé sur cet appareil.")
                items: [
                    { value: 0, label: qsTr("Automatique (système)"), icon: ZvIcons.solid(0xF390) },
                    { value: 1, label: qsTr("Clair"), icon: ZvIcons.solid(0xF185) },
                    { value: 2, label: qsTr("Sombre"), icon: ZvIcons.solid(0xF186) }
                ]
                value: root.theme ? root.theme.mode : 0
                onPicked: (v) => { if (root.theme) root.theme.setModeFromUi(v) }
            }
        }
    }

    ZvLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTr("Les préférences sont enregistrées avec le bouton \"Enregistrer les modifications\".")
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }

    ProfilePrefCard {
        objectName: "profileDangerCard"
        width: parent.width
        mobile: root.mobile
        danger: true
        title: qsTr("Zone de danger")
        subtitle: qsTr("Supprimer le compte")
        icon: ZvIcons.solid(0xF071)
        Item {
            id: dangerRow
            readonly property bool side: width >= 520
            width: parent.width
            height: side ? Math.max(dangerTexts.implicitHeight, deleteButton.height) : dangerTexts.implicitHeight + 14 + deleteButton.height
            Column {
                id: dangerTexts
                width: dangerRow.side ? parent.width - deleteButton.width - 20 : parent.width
                spacing: 4
                ZvLabel { text: qsTr("Supprimer mon compte"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                ZvLabel {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("Une fois votre compte supprimé, toutes ses ressources et données seront définitivement effacées. Cette action est irréversible.")
                    textStyle: ZvText.sm(ZvTheme.textMuted)
                }
            }
            ZvButton {
                id: deleteButton
                objectName: "profileDeleteAccount"
                x: dangerRow.side ? parent.width - width : 0
                y: dangerRow.side ? (parent.height - height) / 2 : dangerTexts.implicitHeight + 14
                label: qsTr("Supprimer")
                variant: ZvButtonVariant.Danger
                icon: ZvIcons.solid(0xF1F8)
                onClicked: root.pageState.deleteAccount()
            }
        }
    }
}
