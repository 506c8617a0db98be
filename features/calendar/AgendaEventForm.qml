import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Calendar

// The event form in its modal: title, start and end, all day, colour, location, reminder,
// description, customer and supplier, the invitation block, then "Supprimer" (an existing event),
// "Annuler" and "Enregistrer". The modal closes with true after a save or an invitation.
ZvDemoTarget {
    id: root

    property var store: null
    property var event: null
    property var proposedStart: null
    property var proposedEnd: null
    property QtObject closer: null
    readonly property alias formState: formModel
    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)

    targetId: "calendar.eventModal"
    objectName: "agendaEventForm"
    width: parent ? parent.width : 600
    height: column.implicitHeight

    AgendaEventFormState {
        id: formModel
        objectName: "agendaEventFormState"
        store: root.store
        event: root.event
        proposedStart: root.proposedStart
        proposedEnd: root.proposedEnd
        context: AppServices.pageContext
        onCloseRequested: (result) => ZvOverlay.close(result)
    }
    Connections {
        target: root.closer
        ignoreUnknownSignals: true
        function onDemoFormCloseRequested() { ZvOverlay.dismiss(); }
    }

    function pickDate(anchor, value, apply) {
        const request = ZvOverlays.popover(anchor, datePicker, { "width": 320, "properties": { "value": value } });
        request.completed.connect((result) => { if (result !== undefined && result !== null) apply(result); });
    }
    function pickTime(anchor, value, apply) {
        const request = ZvOverlays.popover(anchor, timePicker, { "width": 220, "properties": { "hour": value.getHours(), "minute": value.getMinutes() } });
        request.completed.connect((result) => { if (result !== undefined && result !== null) apply(result.hour, result.minute); });
    }
    Component { id: datePicker; ZvDatePicker { firstDate: new Date(2000, 0, 1); lastDate: new Date(2100, 0, 1) } }
    Component { id: timePicker; ZvTimePicker {} }

    Column {
        id: column
        width: parent.width
        spacing: 16

        ZvTextField {
            id: title
            objectName: "agendaFormTitle"
            width: parent.width
            label: "Titre"
            required: true
            placeholder: "Ex : Réunion client, Livraison..."
            initialValue: formModel.title
            errorText: formModel.titleError
            autofocus: !formModel.editing
            onChanged: (text) => formModel.title = text
            onSubmitted: formModel.save()
        }

        Grid {
            width: parent.width
            columns: root.mobile ? 1 : 2
            columnSpacing: 16
            rowSpacing: 16
            Repeater {
                model: [
                    { "label": qsTr("Début"), "start": true },
                    { "label": qsTr("Fin"), "start": false }
                ]
                delegate: Column {
                    id: dateBlock
                    required property var modelData
                    width: root.mobile ? column.width : (column.width - 16) / 2
                    spacing: 6
                    ZvFieldLabel { text: dateBlock.modelData.label }
                    Row {
                        width: parent.width
                        spacing: 8
                        ZvTextField {
                            id: dateField
                            objectName: dateBlock.modelData.start ? "agendaFormStartDate" : "agendaFormEndDate"
                            width: formModel.allDay ? parent.width : (parent.width - 8) * 3 / 5
                            readOnly: true
                            // Picked, not typed: the region over it is the Tab stop that opens the picker.
                            tabStop: false
                            prefixIcon: ZvIcons.regular(0xF133)
                            text: dateBlock.modelData.start ? formModel.startDateText : formModel.endDateText
                            ZvHover {
                                anchors.fill: parent
                                onTapped: root.pickDate(dateField, dateBlock.modelData.start ? formModel.start : formModel.end,
                                                         (d) => dateBlock.modelData.start ? formModel.setStartDate(d) : formModel.setEndDate(d))
                            }
                        }
                        ZvTextField {
                            id: timeField
                            objectName: dateBlock.modelData.start ? "agendaFormStartTime" : "agendaFormEndTime"
                            visible: !formModel.allDay
                            width: (parent.width - 8) * 2 / 5
                            readOnly: true
                            // Picked, not typed: the region over it is the Tab stop that opens the picker.
                            tabStop: false
                            prefixIcon: ZvIcons.regular(0xF017)
                            text: dateBlock.modelData.start ? formModel.startTimeText : formModel.endTimeText
                            ZvHover {
                                anchors.fill: parent
                                onTapped: root.pickTime(timeField, dateBlock.modelData.start ? formModel.start : formModel.end,
                                                         (h, m) => dateBlock.modelData.start ? formModel.setStartTime(h, m) : formModel.setEndTime(h, m))
                            }
                        }
                    }
                }
            }
        }

        ZvCheckbox {
            objectName: "agendaFormAllDay"
            label: "Journée entière"
            value: formModel.allDay
            onToggled: (next) => formModel.allDay = next === true
        }

        Column {
            width: parent.width
            spacing: 8
            ZvFieldLabel { text: qsTr("Couleur") }
            Flow {
                width: parent.width
                spacing: 10
                Repeater {
                    model: formModel.colorChoices
                    delegate: Rectangle {
                        id: dot
                        required property var modelData
                        readonly property bool chosen: formModel.color === modelData.hex
                        objectName: "agendaFormColor"
                        width: 28
                        height: 28
                        radius: 14
                        color: modelData.color
                        border.width: 2
                        border.color: ZvTheme.surface
                        scale: dotMouse.hovered ? 1.1 : 1
                        Behavior on scale { NumberAnimation { duration: 120 } }
                        Rectangle {
                            visible: dot.chosen
                            anchors.centerIn: parent
                            width: parent.width + 4
                            height: width
                            radius: width / 2
                            color: "transparent"
                            border.width: 2
                            border.color: ZvTheme.isDark ? "#F8FAFC" : "#111827"
                        }
                        ZvHover {
                            id: dotMouse
                            anchors.fill: parent
                            onTapped: formModel.color = dot.modelData.hex
                        }
                        ZvTooltip { text: dot.modelData.name }
                    }
                }
            }
        }

        ZvTextField {
            width: parent.width
            label: "Lieu"
            placeholder: "Rechercher une adresse..."
            prefixIcon: ZvIcons.solid(0xF002)
            initialValue: formModel.location
            onChanged: (text) => formModel.location = text
        }

        ZvSelect {
            objectName: "agendaFormReminder"
            width: parent.width
            label: "Rappel"
            items: formModel.reminderChoices
            value: formModel.reminder
            onChanged: (value) => formModel.reminder = (value === null || value === undefined || value < 0) ? -1 : value
        }

        ZvTextArea {
            width: parent.width
            minLines: 3
            maxLines: 6
            label: "Description"
            placeholder: "Notes ou détails supplémentaires..."
            initialValue: formModel.description
            onChanged: (text) => formModel.description = text
        }

        ZvSelect {
            objectName: "agendaFormCustomer"
            width: parent.width
            label: "Client"
            placeholder: "Rechercher un client..."
            searchPlaceholder: "Rechercher un client..."
            emptyText: "Aucun résultat trouvé"
            searchable: true
            clearable: true
            items: formModel.customerItems
            value: formModel.customerId
            onChanged: (value) => formModel.customerId = value
        }
        ZvSelect {
            objectName: "agendaFormSupplier"
            width: parent.width
            label: "Fournisseur"
            placeholder: "Rechercher un fournisseur..."
            searchPlaceholder: "Rechercher un fournisseur..."
            emptyText: "Aucun résultat trouvé"
            searchable: true
            clearable: true
            items: formModel.supplierItems
            value: formModel.supplierId
            onChanged: (value) => formModel.supplierId = value
        }

        ZvDivider { width: parent.width }
        AgendaInviteBlock { width: parent.width; form: formModel }
        ZvDivider { width: parent.width }

        Item {
            width: parent.width
            height: saveButton.implicitHeight
            ZvButton {
                visible: formModel.editing
                objectName: "agendaFormDelete"
                label: "Supprimer"
                variant: ZvButtonVariant.Ghost
                color: "#DC2626"
                icon: ZvIcons.solid(0xF1F8)
                enabled: !formModel.saving
                onClicked: formModel.remove()
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                ZvButton {
                    objectName: "agendaFormCancel"
                    label: "Annuler"
                    variant: ZvButtonVariant.Ghost
                    onClicked: ZvOverlay.close(false)
                }
                ZvButton {
                    id: saveButton
                    objectName: "agendaFormSave"
                    label: "Enregistrer"
                    loading: formModel.saving
                    onClicked: formModel.save()
                }
            }
        }
    }
}
