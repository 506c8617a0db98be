import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// The trip form inside its modal: date and party kind, the party, the description, the distance with the estimate's
// hint and the cost, the note, the error banner and the buttons. The form state holds the draft and every rule.
Column {
    id: root

    property RouteSheetFormState form: null
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property bool customerKind: form && form.kind === "customer"

    objectName: "routeSheetForm"
    width: parent ? parent.width : 640
    spacing: 16

    Connections {
        target: root.form
        function onCloseRequested(result) { if (root.request) root.request.close(result); }
    }

    ZvFormGrid {
        width: parent.width
        OpsDateField {
            objectName: "routeSheetDate"
            label: qsTr("Date")
            required: true
            placeholder: qsTr("jj-mm-aaaa")
            value: root.form ? root.form.date : null
            onChanged: (day) => root.form.setDate(day)
        }
        ZvSelect {
            objectName: "routeSheetKind"
            label: qsTr("Type")
            placeholder: qsTr("Sélectionner le type")
            items: [{ "value": "customer", "label": qsTr("Client"), "icon": ZvIcons.solid(0xF500) },
                { "value": "supplier", "label": qsTr("Fournisseur"), "icon": ZvIcons.solid(0xF0D1) }]
            value: root.form && root.form.kind.length > 0 ? root.form.kind : null
            onChanged: (value) => root.form.setKind(value)
        }
    }

    Loader {
        width: parent.width
        active: root.form && root.form.kind.length > 0
        visible: active
        // Rebuilt when the kind changes.
        sourceComponent: root.customerKind ? customerSelect : supplierSelect
    }
    Component {
        id: customerSelect
        ZvSelect {
            objectName: "routeSheetParty"
            label: qsTr("Client")
            required: true
            placeholder: "-"
            searchable: true
            searchPlaceholder: qsTr("Rechercher un client...")
            icon: ZvIcons.solid(0xF500)
            menuMaxHeight: 320
            emptyText: qsTr("Aucun résultat")
            items: root.form ? root.form.partyItems : []
            value: root.form ? root.form.partyId : null
            onChanged: (value) => root.form.setParty(value)
        }
    }
    Component {
        id: supplierSelect
        ZvSelect {
            objectName: "routeSheetParty"
            label: qsTr("Fournisseur")
            required: true
            placeholder: "-"
            searchable: true
            searchPlaceholder: qsTr("Rechercher un fournisseur...")
            icon: ZvIcons.solid(0xF0D1)
            menuMaxHeight: 320
            emptyText: qsTr("Aucun résultat")
            items: root.form ? root.form.partyItems : []
            value: root.form ? root.form.partyId : null
            onChanged: (value) => root.form.setParty(value)
        }
    }

    ZvTextArea {
        objectName: "routeSheetDescription"
        width: parent.width
        label: qsTr("Description du déplacement")
        required: true
        placeholder: qsTr("Décrivez le motif du déplacement...")
        minLines: 2
        maxLines: 4
        text: root.form ? root.form.description : ""
        onChanged: (text) => root.form.setDescription(text)
    }

    ZvFormGrid {
        width: parent.width
        Column {
            spacing: 8
            ZvTextField {
                objectName: "routeSheetDistance"
                width: parent.width
                label: qsTr("Distance (km)")
                required: true
                placeholder: "0"
                suffixText: "km"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: root.form ? root.form.distanceText : ""
                onChanged: (text) => root.form.setDistanceText(text)
            }
            Text {
                objectName: "routeSheetNotice"
                visible: root.form && root.form.showNotice
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Sélectionnez un contact pour calculer la distance depuis votre entreprise.")
                color: ZvTheme.textMuted
                font.pixelSize: 12
            }
            Rectangle {
                objectName: "routeSheetHint"
                visible: root.form && root.form.hintVisible
                width: parent.width
                height: hintColumn.implicitHeight + 20
                radius: 10
                color: ZvTheme.surfaceAlt
                border.color: ZvTheme.border
                ZvIcon { x: 10; y: 12; icon: ZvIcons.solid(0xF4D7); size: 14; color: "#6366F1" }
                Column {
                    id: hintColumn
                    x: 34
                    y: 10
                    width: parent.width - 44
                    spacing: 6
                    Row {
                        spacing: 6
                        ZvSpinner { visible: root.form && (root.form.estimating || !root.form.hasEstimate); size: 12; anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            objectName: "routeSheetHintText"
                            width: hintColumn.width - 20
                            wrapMode: Text.Wrap
                            text: root.form ? root.form.estimateText : ""
                            textFormat: Text.PlainText
                            color: ZvTheme.textPrimary
                            font.pixelSize: 12
                        }
                    }
                    Text {
                        visible: root.form && root.form.destination.length > 0
                        width: parent.width
                        text: root.form ? root.form.destination : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: ZvTheme.textMuted
                        font.pixelSize: 11
                    }
                    Flow {
                        visible: root.form && root.form.hasEstimate && !root.form.estimating
                        width: parent.width
                        spacing: 6
                        ZvButton {
                            objectName: "routeSheetOneWay"
                            visible: root.form && root.form.estimateSuccess
                            label: root.form ? root.form.oneWayChip : ""
                            variant: ZvButtonVariant.Secondary
                            size: ZvButtonSize.Sm
                            onClicked: root.form.applyOneWay()
                        }
                        ZvButton {
                            objectName: "routeSheetRoundTrip"
                            visible: root.form && root.form.estimateSuccess
                            label: root.form ? root.form.roundTripChip : ""
                            size: ZvButtonSize.Sm
                            onClicked: root.form.applyRoundTrip()
                        }
                        ZvButton {
                            objectName: "routeSheetRetry"
                            label: root.form && root.form.estimateSuccess ? qsTr("Recalculer") : qsTr("Réessayer")
                            icon: ZvIcons.solid(0xF2F1)
                            variant: ZvButtonVariant.Secondary
                            size: ZvButtonSize.Sm
                            onClicked: root.form.runEstimate()
                        }
                    }
                }
            }
        }
        Column {
            spacing: 6
            ZvFieldLabel { text: qsTr("Coût estimé (€)") }
            // The figure counts to the cost; its last frame is the cost's own text.
            ZvCountUp {
                objectName: "routeSheetCost"
                width: parent.width
                value: root.form ? root.form.cost : 0
                duration: 500
                format: (v) => !root.form ? "" : (v === root.form.cost ? root.form.costText : root.form.costTextOf(v))
                textStyle: ZvText.sans(ZvTheme.textPrimary, 22, Font.Bold)
            }
            Text {
                text: root.form ? root.form.rateHint : ""
                textFormat: Text.PlainText
                color: ZvTheme.textMuted
                font.pixelSize: 11
            }
        }
    }

    ZvTextArea {
        objectName: "routeSheetNote"
        width: parent.width
        label: qsTr("Note (facultatif)")
        placeholder: qsTr("Note interne…")
        minLines: 2
        maxLines: 4
        text: root.form ? root.form.note : ""
        onChanged: (text) => root.form.setNote(text)
    }

    ZvBanner {
        objectName: "routeSheetError"
        visible: root.form && root.form.saveErrorTitle.length > 0
        width: parent.width
        variant: ZvBannerVariant.Danger
        title: root.form ? root.form.saveErrorTitle : ""
        message: root.form ? root.form.saveError : ""
        icon: ZvIcons.solid(0xF06A)
    }

    Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            objectName: "routeSheetCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: root.form && !root.form.saving
            onClicked: root.form.cancel()
        }
        ZvButton {
            objectName: "routeSheetSave"
            label: qsTr("Enregistrer")
            variant: ZvButtonVariant.Gradient
            icon: ZvIcons.solid(0xF0C7)
            loading: root.form && root.form.saving
            enabled: root.form && !root.form.saving
            onClicked: root.form.save()
        }
    }
}
