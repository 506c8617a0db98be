import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Tags

// The side column of the customer form: notifications, security (on the web), birthday discount,
// language, tags, VAT regime and, when editing, the archived switch and the customer code.
Column {
    id: root

    property CustomerFormPageState formState: null
    readonly property CustomerFormPageState f: formState

    spacing: 16

    function openBirthPicker(anchor) {
        const request = ZvOverlays.popover(anchor, birthPicker, { width: 340, gap: 6, properties: {
            value: root.f.pickerDate(), firstDate: new Date(1900, 0, 1), lastDate: new Date() } });
        const finish = result => { if (result !== undefined && result !== null && root.f) root.f.pickBirthDate(result) };
        if (request.done)
            finish(request.result);
        else
            request.completed.connect(finish);
    }
    Component {
        id: birthPicker
        ZvDatePicker {}
    }

    ZvCard {
        width: root.width
        title: qsTr("Notifications")
        icon: ZvIcons.solid(0xF0F3)
        Column {
            width: parent.width
            spacing: 8
            CustomerFormCheckTile {
                objectName: "customerFormNotifyEmail"
                width: parent.width
                icon: ZvIcons.regular(0xF0E0)
                label: "Recevoir les notifications par email"
                value: root.f ? root.f.notifyEmail : false
                onToggled: (on) => root.f.notifyEmail = on
            }
            CustomerFormCheckTile {
                objectName: "customerFormNotifySms"
                width: parent.width
                icon: ZvIcons.solid(0xF7CD)
                label: "Recevoir les notifications par SMS"
                value: root.f ? root.f.notifySms : false
                onToggled: (on) => root.f.notifySms = on
            }
        }
    }

    ZvCard {
        width: root.width
        title: qsTr("Sécurité")
        icon: ZvIcons.solid(0xF3ED)
        Rectangle {
            objectName: "customerFormPassword"
            width: parent.width
            height: 44
            radius: 12
            color: passwordHover.hovered ? ZvTheme.hover : ZvTheme.surfaceAlt
            ZvHover {
                id: passwordHover
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onTapped: ZvOverlays.modal(Qt.resolvedUrl("WebOnlyModal.qml"), {
                    title: "Accès portail client",
                    size: ZvModalSize.Md,
                    properties: { message: qsTr("La génération d'un mot de passe pour le portail client se fait depuis la version web."), path: "/customers", icon: ZvIcons.solid(0xF023) }
                })
            }
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; size: 14; icon: ZvIcons.solid(0xF084) }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Générer un mot de passe aléatoire")
                    textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
                }
            }
        }
    }

    ZvCard {
        width: root.width
        title: qsTr("Réduction anniversaire")
        icon: ZvIcons.solid(0xF1FD)
        Column {
            width: parent.width
            spacing: 12
            ZvTextField {
                id: birthField
                objectName: "customerFormBirthDate"
                width: parent.width
                label: qsTr("Date de naissance")
                placeholder: qsTr("aaaa-mm-jj")
                readOnly: true
                // Picked, not typed: the region over it is the Tab stop that opens the picker.
                tabStop: false
                suffixIcon: ZvIcons.regular(0xF133)
                text: root.f ? root.f.birthDate : ""
                ZvHover {
                    anchors.fill: parent
                    onTapped: root.openBirthPicker(birthField)
                }
            }
            CustomerFormCheckTile {
                objectName: "customerFormBirthday"
                width: parent.width
                icon: ZvIcons.solid(0xF06B)
                label: "Activer la réduction anniversaire"
                value: root.f ? root.f.birthdayDiscount : false
                onToggled: (on) => root.f.birthdayDiscount = on
            }
        }
    }

    ZvCard {
        width: root.width
        title: qsTr("Langue")
        icon: ZvIcons.solid(0xF1AB)
        ZvSelect {
            objectName: "customerFormLanguage"
            width: parent.width
            placeholder: "— Sélectionner une langue —"
            searchable: true
            searchPlaceholder: "Rechercher..."
            emptyText: "Aucun résultat"
            clearable: true
            items: root.f ? root.f.languageOptions.map(o => ({ value: o.value, label: o.label, searchText: o.label, leading: flags.of(o.flag) })) : []
            value: root.f && root.f.languageId !== undefined ? root.f.languageId : null
            onChanged: (value) => root.f.languageId = value
        }
    }

    ZvCard {
        objectName: "customerFormTagsCard"
        width: root.width
        title: qsTr("Tags")
        icon: ZvIcons.solid(0xF02C)
        TagPicker {
            objectName: "customerFormTags"
            width: parent.width
            selection: root.f ? root.f.tags : null
            label: qsTr("Tags du client")
            hint: qsTr("Retrouvez ce client par ses tags dans la liste et la recherche globale.")
        }
    }

    ZvCard {
        width: root.width
        title: qsTr("Régime TVA")
        icon: ZvIcons.solid(0xF295)
        Column {
            width: parent.width
            spacing: 12
            ZvSelect {
                objectName: "customerFormVatReason"
                width: parent.width
                placeholder: "TVA applicable"
                searchable: true
                searchPlaceholder: "Rechercher..."
                emptyText: "Aucun résultat"
                items: root.f ? root.f.vatReasonOptions.map(o => ({ value: o.value, label: o.label, subtitle: o.description, searchText: o.label })) : []
                value: root.f && root.f.vatReasonId !== undefined ? root.f.vatReasonId : null
                onChanged: (value) => { if (value !== null) root.f.vatReasonId = value }
            }
            ZvTextArea {
                objectName: "customerFormExemption"
                width: parent.width
                label: qsTr("Article légal d'exemption")
                helperText: qsTr("Mention légale affichée sur les documents (optionnel)")
                minLines: 2
                maxLines: 4
                text: root.f ? root.f.vatExemptionMention : ""
                onChanged: (value) => root.f.vatExemptionMention = value
            }
            ZvCheckbox {
                objectName: "customerFormIntracom"
                label: "Client intracommunautaire"
                value: root.f ? root.f.intracom : false
                onToggled: (next) => root.f.intracom = next === true
            }
        }
    }

    ZvCard {
        visible: root.f && root.f.editing
        width: root.width
        title: qsTr("Statut")
        icon: ZvIcons.solid(0xF187)
        ZvSwitch {
            objectName: "customerFormArchived"
            width: parent.width
            label: "Client archivé"
            description: "Un client archivé n'apparaît plus dans les sélecteurs de documents."
            value: root.f ? root.f.archived : false
            onChanged: (on) => root.f.archived = on
        }
    }

    ZvCard {
        visible: root.f && root.f.editing
        width: root.width
        title: qsTr("Code client")
        icon: ZvIcons.solid(0xF02A)
        ZvTextField {
            objectName: "customerFormCode"
            width: parent.width
            placeholder: "Attribué automatiquement"
            helperText: qsTr("Généré automatiquement à la création.")
            text: root.f ? root.f.customerCode : ""
            onChanged: (value) => root.f.customerCode = value
        }
    }

    QtObject {
        id: flags
        property var made: ({})
        function of(code) {
            if (!/^[a-z]{2}$/.test(code))
                return null;
            if (!made[code])
                made[code] = flagHolder.createObject(flags, { code: code }).flag;
            return made[code];
        }
    }

    // One holder per country code: its component shows that country's flag.
    Component {
        id: flagHolder
        QtObject {
            id: holder
            property string code
            readonly property Component flag: Component { ZvCountryFlag { code: holder.code; flagHeight: 12 } }
        }
    }
}
