import QtQuick
import QtQuick.Layouts
import Orvantis.App
import Orvantis.Ui
import Orvantis.Hr

// The employee form: identity, job and linked user, contract and pay, national number, IBAN, committee and hire
// date, address, the Belgian salary fields and programmes, then "Annuler" and "Enregistrer". The state keeps every
// field; the lookups answer into it.
Column {
    id: root

    property alias belgium: form.belgium
    property alias employee: form.employee
    readonly property alias formState: form

    objectName: "hrEmployeeForm"
    width: parent ? parent.width : 640
    spacing: 14

    HrEmployeeFormState {
        id: form
        context: AppServices.pageContext
        onCloseRequested: saved => ZvOverlay.close(saved)
    }

    HrCols {
        width: parent.width
        cells: 2
        ZvTextField {
            objectName: "hrFirstName"
            label: qsTr("Prénom")
            required: true
            readOnly: form.locked
            text: form.fields.firstName
            errorText: form.firstNameMissing ? qsTr("Veuillez renseigner ce champ.") : ""
            onChanged: text => form.setField("firstName", text)
        }
        ZvTextField {
            label: qsTr("Nom")
            readOnly: form.locked
            text: form.fields.lastName
            onChanged: text => form.setField("lastName", text)
        }
        ZvTextField {
            label: qsTr("E-mail")
            inputMethodHints: Qt.ImhEmailCharactersOnly
            text: form.fields.email
            onChanged: text => form.setField("email", text)
        }
        ZvTextField {
            label: qsTr("Téléphone")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: form.fields.phone
            onChanged: text => form.setField("phone", text)
        }
    }

    Column {
        width: parent.width
        spacing: 6
        ZvTextField {
            objectName: "hrJobTitle"
            width: parent.width
            label: qsTr("Fonction / poste") + " " + qsTr("(recherche ou saisie libre)")
            placeholder: qsTr("Rechercher un poste ou saisir…")
            text: form.fields.jobTitle
            onChanged: text => form.setField("jobTitle", text)
            onFocusedChanged: form.jobFocusChanged(focused)
        }
        HrResultList {
            width: parent.width
            rows: form.positions
            onPicked: index => form.pickPosition(index)
        }
    }

    Column {
        width: parent.width
        spacing: 6
        ZvFieldLabel { text: qsTr("Lier à un compte utilisateur (facultatif)") }
        Rectangle {
            visible: form.hasUser
            width: parent.width
            height: 40
            radius: 10
            color: ZvTheme.surfaceAlt
            border.color: ZvTheme.border
            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: form.userAvatar.length > 0 ? linkedAvatar : linkedIcon
                }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: form.userName; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
            }
            ZvButton {
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                variant: ZvButtonVariant.Link
                size: ZvButtonSize.Sm
                color: "#FFDC2626"
                label: qsTr("Retirer")
                onClicked: form.unlink()
            }
        }
        ZvTextField {
            width: parent.width
            placeholder: qsTr("Token unique, e-mail ou nom…")
            prefixIcon: ZvIcons.solid(0xF002)
            text: form.fields.userSearch
            onChanged: text => form.setField("userSearch", text)
        }
        ZvLabel { visible: form.userNote.length > 0; text: form.userNote; textStyle: ZvText.xs(ZvTheme.textMuted) }
        HrResultList {
            width: parent.width
            rows: form.users
            withAvatar: true
            trailingIcon: ZvIcons.solid(0x2B)
            onPicked: index => form.link(index)
        }
    }
    Component { id: linkedAvatar; ZvAvatar { size: 24; name: form.userName; imageUrl: form.userAvatar } }
    Component { id: linkedIcon; ZvIcon { icon: ZvIcons.solid(0xF0C1); size: 14 } }

    Column {
        width: parent.width
        spacing: 6
        ZvFieldLabel { text: qsTr("Type de contrat") }
        Row {
            spacing: 10
            Repeater {
                model: [{ key: "hourly", label: qsTr("Horaire") }, { key: "monthly", label: qsTr("Mensuel") }]
                delegate: Rectangle {
                    required property var modelData
                    readonly property bool selected: form.contractType === modelData.key
                    objectName: "hrContract_" + modelData.key
                    width: pill.implicitWidth + 28
                    height: 34
                    radius: 17
                    color: selected ? ZvTheme.accentSoft : ZvTheme.surface
                    border.color: selected ? ZvTheme.accent : ZvTheme.border
                    Row {
                        id: pill
                        anchors.centerIn: parent
                        spacing: 8
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14; height: 14; radius: 7
                            color: "transparent"
                            border.color: selected ? ZvTheme.accent : ZvTheme.borderStrong
                            border.width: 2
                            Rectangle { anchors.centerIn: parent; width: 6; height: 6; radius: 3; color: ZvTheme.accent; visible: selected }
                        }
                        ZvLabel { text: modelData.label; textStyle: ZvText.sm(selected ? ZvTheme.accentText : ZvTheme.textPrimary, Font.DemiBold) }
                    }
                    ZvHover { anchors.fill: parent; focusRadius: parent.radius; onTapped: form.contractType = modelData.key }
                }
            }
        }
    }

    ZvTextField {
        visible: form.contractType === "monthly"
        width: parent.width
        label: qsTr("Salaire mensuel brut (€)")
        placeholder: "2500"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: form.fields.monthlySalary
        onChanged: text => form.setField("monthlySalary", text)
    }
    HrCols {
        visible: form.contractType !== "monthly"
        width: parent.width
        cells: 2
        ZvTextField {
            objectName: "hrHourlyRate"
            label: qsTr("Taux horaire (€)")
            placeholder: "18,50"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: form.fields.hourlyRate
            onChanged: text => form.setField("hourlyRate", text)
        }
        ZvTextField {
            label: qsTr("Heures / semaine")
            placeholder: "38"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: form.fields.weeklyHours
            onChanged: text => form.setField("weeklyHours", text)
        }
    }

    HrCols {
        width: parent.width
        cells: form.belgium ? 2 : 3
        ZvTextField {
            objectName: "hrNationalNumber"
            label: qsTr("Numéro national") + form.ageText
            placeholder: "00.00.00-000.00"
            readOnly: form.locked
            text: form.fields.nationalNumber
            onChanged: text => form.setField("nationalNumber", text)
        }
        Column {
            spacing: 6
            ZvTextField {
                objectName: "hrIban"
                width: parent.width
                label: qsTr("IBAN")
                placeholder: qsTr("BE..")
                text: form.fields.iban
                onChanged: text => form.setField("iban", text)
            }
            HrBankLine { width: parent.width; bank: form.bank }
        }
        Column {
            visible: form.belgium
            spacing: 6
            ZvTextField {
                objectName: "hrCommittee"
                width: parent.width
                label: qsTr("Commission paritaire")
                placeholder: qsTr("Numéro, secteur, mot-clé…")
                text: form.fields.committeeSearch
                onChanged: text => form.setField("committeeSearch", text)
                onFocusedChanged: form.committeeFocusChanged(focused)
            }
            ZvLabel { visible: form.committeeNote.length > 0; text: form.committeeNote; textStyle: ZvText.xs(ZvTheme.textMuted) }
            HrResultList {
                width: parent.width
                rows: form.committees
                onPicked: index => form.setCommittee(form.committees[index].code, form.committees[index].label)
            }
        }
        OpsDateField {
            label: qsTr("Date d'embauche")
            placeholder: qsTr("jj/mm/aaaa")
            value: form.hiredAt === undefined ? null : form.hiredAt
            clearable: true
            slashed: true
            firstDate: new Date(1950, 0, 1)
            lastDate: new Date(new Date().getFullYear() + 5, 0, 1)
            onChanged: day => form.setHiredAt(day)
            onCleared: form.clearHiredAt()
        }
    }

    HrCols {
        width: parent.width
        cells: 3
        weights: [2, 1, 1]
        ZvTextField { label: qsTr("Adresse"); placeholder: qsTr("Rue et numéro"); text: form.fields.address; onChanged: text => form.setField("address", text) }
        ZvTextField { label: qsTr("Code postal"); placeholder: "0000"; text: form.fields.postcode; onChanged: text => form.setField("postcode", text) }
        ZvTextField { label: qsTr("Ville"); placeholder: qsTr("Commune"); text: form.fields.city; onChanged: text => form.setField("city", text) }
    }

    HrCols {
        visible: form.belgium
        width: parent.width
        cells: 2
        ZvSelect {
            label: qsTr("Catégorie (classe)")
            value: form.category
            items: [{ value: "", label: "-" }, { value: "A", label: "A" }, { value: "B", label: "B" }, { value: "C", label: "C" }, { value: "D", label: "D" }]
            onChanged: value => form.category = value === null || value === undefined ? "" : value
        }
        ZvTextField {
            label: qsTr("Expérience (années)")
            placeholder: "0"
            inputMethodHints: Qt.ImhDigitsOnly
            text: form.fields.experience
            onChanged: text => form.setField("experience", text)
        }
    }
    HrScaleBox { visible: form.belgium && (form.scale.amount !== undefined || form.scaleMissing); width: parent.width; form: form }

    HrCols {
        width: parent.width
        cells: 2
        ZvTextField { label: qsTr("Lieu d'occupation"); placeholder: qsTr("Défaut : adresse du magasin"); text: form.fields.workLocation; onChanged: text => form.setField("workLocation", text) }
        ZvTextField { label: qsTr("Siège social"); placeholder: qsTr("Défaut : adresse du magasin"); text: form.fields.registeredOffice; onChanged: text => form.setField("registeredOffice", text) }
    }

    Column {
        visible: form.belgium
        width: parent.width
        spacing: 6
        HrCols {
            width: parent.width
            cells: 3
            ZvSelect {
                label: qsTr("Programme régional")
                value: form.programme
                items: form.programmes
                onChanged: value => form.programme = value === null || value === undefined ? "" : value
            }
            ZvTextField {
                objectName: "hrMealVoucher"
                label: qsTr("Chèque-repas / jour (€)")
                placeholder: "0,00"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: form.fields.mealVoucher
                onChanged: text => form.setField("mealVoucher", text)
            }
            ZvTextField {
                objectName: "hrWorkerPart"
                label: qsTr("Part travailleur / jour (€)")
                placeholder: "1,09"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: form.fields.workerPart
                onChanged: text => form.setField("workerPart", text)
            }
        }
        ZvLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Chèque-repas octroyé par jour presté. Part patronale = valeur faciale − part travailleur (max légal 8,00 € / part travailleur min 1,09 €).")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }

    HrIdCardSection {
        width: parent.width
        form: form
    }

    // Beside the buttons, where the press that failed was.
    ZvBanner {
        objectName: "hrSaveError"
        visible: form.saveError.length > 0
        width: parent.width
        variant: ZvBannerVariant.Danger
        title: form.saveError
        closable: true
        onCloseAction: form.clearSaveError()
    }

    Row {
        anchors.right: parent.right
        spacing: 10
        ZvButton {
            enabled: !form.busy
            variant: ZvButtonVariant.Secondary
            label: qsTr("Annuler")
            onClicked: ZvOverlay.close(false)
        }
        ZvButton {
            objectName: "hrSave"
            enabled: !form.busy
            loading: form.busy
            icon: ZvIcons.solid(0xF00C)
            label: qsTr("Enregistrer")
            onClicked: form.submit()
        }
    }
}
