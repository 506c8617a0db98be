import QtQuick
import Orvantis.Ui
import Orvantis.Profile

// The personal tab: the contact card (names, e-mail with its badge, username with its check, phone with the
// country's dial code, birth date) and the address card. Every edit goes to the page's working copy; a cancel or a
// reload shows the stored values again.
Column {
    id: root

    property ProfileEditPageState pageState
    readonly property var working: pageState ? [pageState.working, pageState.countries, pageState.shops, pageState.languages] : []

    objectName: "profilePersonalTab"
    spacing: 20

    component KeyField: Column {
        id: field
        property string key
        property string label
        property var icon: null
        property string placeholder
        property string help
        property var prefixIcon: null
        property int hints: Qt.ImhNone
        property Component suffix: null
        signal edited(string text)
        spacing: 0
        ProfileULabel { text: field.label; icon: field.icon }
        ZvTextField {
            id: input
            objectName: "profileField_" + field.key
            width: parent.width
            placeholder: field.placeholder
            helperText: field.help
            prefixIcon: field.prefixIcon
            inputMethodHints: field.hints
            suffix: field.suffix
            Component.onCompleted: text = root.pageState.text(field.key)
            onChanged: (value) => field.edited(value)
        }
        onEdited: (value) => root.pageState.set(field.key, value)
        Connections {
            target: root.pageState
            function onWorkingChanged() {
                const stored = root.pageState.text(field.key);
                if (stored !== input.text)
                    input.text = stored;
            }
        }
    }

    ProfileGroup {
        width: parent.width
        title: qsTr("Contact")
        subtitle: qsTr("Vos informations de contact")
        icon: ZvIcons.regular(0xF2BB)
        ZvFormGrid {
            width: parent.width
            columnSpacing: 24
            rowSpacing: 20
            KeyField { key: "first_name"; label: qsTr("Prénom"); icon: ZvIcons.regular(0xF007) }
            KeyField { key: "last_name"; label: qsTr("Nom"); icon: ZvIcons.regular(0xF007) }
            ZvFormSpan {
                KeyField {
                    width: parent.width
                    key: "email"
                    label: qsTr("Adresse e-mail")
                    icon: ZvIcons.regular(0xF0E0)
                    prefixIcon: ZvIcons.solid(0xF1FA)
                    hints: Qt.ImhEmailCharactersOnly
                    help: qsTr("Changer votre adresse de connexion déclenche un e-mail de confirmation.")
                    suffix: Component {
                        ZvBadge {
                            objectName: "profileEmailBadge"
                            text: root.pageState.emailVerified ? qsTr("Vérifié") : qsTr("À vérifier")
                            variant: root.pageState.emailVerified ? ZvBadgeVariant.Success : ZvBadgeVariant.Warning
                            icon: root.pageState.emailVerified ? ZvIcons.solid(0xF3ED) : null
                            size: ZvBadgeSize.Sm
                        }
                    }
                }
            }
            ZvFormSpan {
                Row {
                    width: parent.width
                    spacing: 10
                    Column {
                        id: usernameColumn
                        width: parent.width - 54
                        ProfileULabel { text: qsTr("Nom d'utilisateur"); icon: ZvIcons.solid(0xF1FA) }
                        ZvTextField {
                            id: usernameInput
                            objectName: "profileField_username"
                            width: parent.width
                            prefixIcon: ZvIcons.solid(0xF1FA)
                            helperText: qsTr("Lettres minuscules, chiffres, points et tirets bas uniquement")
                            Component.onCompleted: text = root.pageState.text("username")
                            onChanged: (value) => root.pageState.setUsername(value)
                            Connections {
                                target: root.pageState
                                function onWorkingChanged() {
                                    const stored = root.pageState.text("username");
                                    if (stored !== usernameInput.text)
                                        usernameInput.text = stored;
                                }
                            }
                        }
                    }
                    Rectangle {
                        objectName: "profileUsernameCheck"
                        readonly property bool ok: (root.working, root.pageState.usernameValid())
                        y: 24
                        width: 44
                        height: 44
                        radius: 12
                        color: ok ? (ZvTheme.isDark ? Qt.rgba(0.06, 0.72, 0.5, 0.2) : "#D1FAE5") : ZvTheme.surfaceAlt
                        ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF00C); size: 14; color: parent.ok ? "#FF059669" : ZvTheme.textMuted }
                    }
                }
            }
            Column {
                ProfileULabel { text: qsTr("Téléphone"); icon: ZvIcons.solid(0xF095) }
                ZvTextField {
                    id: phoneInput
                    objectName: "profileField_phone"
                    width: parent.width
                    placeholder: "490 00 00 00"
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    prefix: Component {
                        Row {
                            spacing: 6
                            ZvFlag { anchors.verticalCenter: parent.verticalCenter; width: 20; height: 14; code: (root.working, root.pageState.flagCode()) }
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: (root.working, root.pageState.dialCode()); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF078); size: 9; color: ZvTheme.textMuted }
                        }
                    }
                    suffix: Component {
                        ZvIcon {
                            visible: (root.working, root.pageState.text("phone").length >= 8)
                            icon: ZvIcons.solid(0xF058)
                            size: 14
                            color: "#FF10B981"
                        }
                    }
                    Component.onCompleted: text = root.pageState.phoneInput()
                    onChanged: (value) => root.pageState.setPhoneInput(value)
                    Connections {
                        target: root.pageState
                        // Only a replaced working copy (cancel, reload) shows the stored number again.
                        function onResetCounterChanged() { phoneInput.text = root.pageState.phoneInput() }
                    }
                }
            }
            Column {
                ProfileULabel { text: qsTr("Date de naissance"); icon: ZvIcons.regular(0xF133) }
                OpsDateField {
                    objectName: "profileBirthDate"
                    width: parent.width
                    placeholder: qsTr("jj-mm-aaaa")
                    value: (root.working, root.pageState.birthDate())
                    firstDate: new Date(1900, 0, 1)
                    lastDate: new Date()
                    onChanged: (day) => root.pageState.set("birth_date", Ops.apiDate(day))
                }
            }
        }
    }

    ProfileGroup {
        width: parent.width
        title: qsTr("Adresse")
        subtitle: qsTr("Vos informations de localisation")
        icon: ZvIcons.solid(0xF3C5)
        ZvFormGrid {
            width: parent.width
            columnSpacing: 24
            rowSpacing: 20
            ZvFormSpan {
                KeyField { width: parent.width; key: "address"; label: qsTr("Adresse"); icon: ZvIcons.solid(0xF015); placeholder: qsTr("Rue et numéro") }
            }
            KeyField { key: "postcode"; label: qsTr("Code postal"); icon: ZvIcons.solid(0xF3C5); placeholder: "1000" }
            KeyField { key: "city"; label: qsTr("Ville"); icon: ZvIcons.solid(0xF64F); placeholder: qsTr("Bruxelles") }
            ZvFormSpan {
                Column {
                    width: parent.width
                    ProfileULabel { text: qsTr("Pays"); icon: ZvIcons.solid(0xF0AC) }
                    ZvSelect {
                        objectName: "profileCountry"
                        width: parent.width
                        placeholder: qsTr("Sélectionner un pays")
                        searchable: true
                        searchPlaceholder: qsTr("Rechercher...")
                        // The countries not read are said, never "none".
                        emptyText: root.pageState.notRead.indexOf("countries") >= 0 ? qsTr("Chargement impossible") : qsTr("Aucun résultat")
                        items: root.pageState.countries.map((c) => ({ value: c.id, label: c.name, searchText: c.code }))
                        value: (root.working, root.pageState.countryValue() >= 0 ? root.pageState.countryValue() : null)
                        onChanged: (picked) => { if (picked !== null) root.pageState.set("country_id", picked) }
                    }
                }
            }
        }
    }
}
