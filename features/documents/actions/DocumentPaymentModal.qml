import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The payment form of one document, the body of an extra-large modal: the three totals, the
// existing payments and credit offsets, then the amount, the date and time, the means of payment,
// the reference and the notes. Closes with true once a payment was saved, false otherwise.
Column {
    id: root

    property int documentId: 0
    property real total: 0
    property real paid: 0
    property real remaining: 0
    property var documentDate: undefined
    property string preselectSlug

    readonly property alias paymentState: form

    width: parent ? parent.width : 720
    spacing: 18

    DocumentPaymentState {
        id: form
        objectName: "documentPaymentState"
        context: AppServices.pageContext
        documentId: root.documentId
        total: root.total
        paid: root.paid
        remaining: root.remaining
        documentDate: root.documentDate
        preselectSlug: root.preselectSlug
        onCloseRequested: (saved) => ZvOverlay.close(saved)
    }

    component Tile: Rectangle {
        property string caption
        property string amount
        property color tone
        width: (root.width - 24) / 3
        height: root.width < 480 ? 76 : 68
        radius: 12
        color: Qt.rgba(tone.r, tone.g, tone.b, ZvTheme.isDark ? 0.16 : 0.08)
        border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.3)
        Column {
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 4
            ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 2; text: caption.toUpperCase(); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
            ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; text: amount; textStyle: root.width < 480 ? ZvText.sm(tone, 700) : ZvText.lg(tone, 700) }
        }
    }

    component StepTitle: Row {
        property int number
        property string title
        spacing: 8
        Rectangle {
            width: 22; height: 22; radius: 11
            color: ZvTheme.accent
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel { anchors.centerIn: parent; text: number; textStyle: ZvText.xs("white", 700) }
        }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: title; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
    }

    Row {
        spacing: 12
        Tile { caption: qsTr("Montant total"); amount: form.totalText; tone: ZvTheme.textSecondary }
        Tile { caption: qsTr("Total payé"); amount: form.paidText; tone: "#16A34A" }
        Tile { objectName: "paymentDueTile"; caption: qsTr("Montant dû"); amount: form.remainingText; tone: "#EA580C" }
    }

    // The existing payments: a header that folds the list of offsets then payments.
    Rectangle {
        width: root.width
        height: existingColumn.height + 16
        radius: 12
        color: "transparent"
        border.color: ZvTheme.border
        Column {
            id: existingColumn
            x: 12; y: 8
            width: parent.width - 24
            spacing: 8
            Item {
                width: parent.width
                height: 28
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Paiements existants"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                    ZvCountBadge { anchors.verticalCenter: parent.verticalCenter; count: form.existingCount }
                }
                ZvIcon {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    icon: form.showExisting ? ZvIcons.solid(0xF077) : ZvIcons.solid(0xF078)
                    color: ZvTheme.textMuted
                }
                ZvHover {
                    objectName: "paymentExistingToggle"
                    anchors.fill: parent
                    onTapped: form.showExisting = !form.showExisting
                }
            }
            ZvLabel {
                visible: form.showExisting && form.existingCount === 0
                text: qsTr("Aucun paiement enregistré")
                font.italic: true
                textStyle: ZvText.s13(ZvTheme.textMuted)
            }
            ZvListView {
                visible: form.showExisting && form.existingCount > 0
                width: parent.width
                height: visible ? Math.min(contentHeight, 192) : 0
                clip: true
                model: form.existing
                delegate: Item {
                    required property var modelData
                    width: ListView.view.width
                    height: 48
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        ZvIcon { visible: !modelData.offset; anchors.verticalCenter: parent.verticalCenter; icon: modelData.icon; color: modelData.color }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            Row {
                                spacing: 6
                                ZvLabel { text: modelData.title; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                                ZvBadge { visible: modelData.badge.length > 0; text: modelData.badge; size: ZvBadgeSize.Sm }
                            }
                            ZvLabel { text: modelData.subtitle; textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                    }
                    ZvLabel { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: modelData.amount; textStyle: ZvText.sm(modelData.color, 700) }
                }
            }
        }
    }

    ZvSpinner { visible: form.loading; anchors.horizontalCenter: parent.horizontalCenter }

    Column {
        visible: !form.loading
        width: root.width
        spacing: 18

        ZvFormGrid {
            width: root.width
            columns: 2
            Column {
                spacing: 8
                Item {
                    width: parent.width
                    height: 26
                    StepTitle { number: 1; title: qsTr("Montant"); anchors.verticalCenter: parent.verticalCenter }
                    ZvButton {
                        objectName: "paymentSettleAll"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        size: ZvButtonSize.Sm
                        pill: true
                        variant: ZvButtonVariant.Outline
                        label: qsTr("Tout régler")
                        onClicked: form.settleAll()
                    }
                }
                ZvTextField {
                    objectName: "paymentAmount"
                    width: parent.width
                    placeholder: "0,00"
                    prefixIcon: ZvIcons.solid(0xF153)
                    text: form.amount
                    helperText: qsTr("Montant négatif autorisé pour remboursements")
                    errorText: form.fieldErrors.amount_paid || ""
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onChanged: (value) => form.amount = value
                }
            }
            Column {
                spacing: 8
                StepTitle { number: 2; title: qsTr("Date et heure") }
                Row {
                    width: parent.width
                    spacing: 8
                    DateField {
                        width: parent.width - 108
                        value: form.date
                        onChanged: (day) => form.pickDate(day)
                    }
                    ZvTextField {
                        objectName: "paymentTime"
                        width: 100
                        text: form.timeText
                        placeholder: "HH:mm"
                        prefixIcon: ZvIcons.regular(0xF017)
                        errorText: form.fieldErrors.date || ""
                        onChanged: (value) => {
                            const parts = /^(\d{1,2}):(\d{2})$/.exec(value);
                            if (parts)
                                form.pickTime(Number(parts[1]), Number(parts[2]));
                        }
                    }
                }
                Row {
                    spacing: 8
                    ZvButton { size: ZvButtonSize.Sm; pill: true; variant: ZvButtonVariant.Secondary; label: qsTr("Aujourd'hui"); onClicked: form.pickToday() }
                    ZvButton {
                        visible: form.documentDateText.length > 0
                        size: ZvButtonSize.Sm
                        pill: true
                        variant: ZvButtonVariant.Secondary
                        label: qsTr("Date du doc · {documentDate}").replace("{documentDate}", form.documentDateText)
                        onClicked: form.pickDocumentDate()
                    }
                }
            }
        }

        Column {
            id: typesBlock
            width: root.width
            spacing: 10
            readonly property int columns: width >= 720 ? 5 : (width >= 520 ? 4 : 3)
            StepTitle { number: 3; title: qsTr("Mode de paiement") }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: form.types
                    delegate: Rectangle {
                        id: tile
                        required property var modelData
                        readonly property bool current: form.typeId === modelData.id
                        width: (typesBlock.width - (typesBlock.columns - 1) * 8) / typesBlock.columns
                        height: 72
                        radius: 12
                        color: current ? ZvTheme.accentSoft : ZvTheme.surface
                        border.width: 2
                        border.color: current ? ZvTheme.accent : (tileHover.hovered ? Qt.rgba(ZvTheme.accent.r, ZvTheme.accent.g, ZvTheme.accent.b, 0.5) : ZvTheme.border)
                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 12
                            spacing: 4
                            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: tile.modelData.icon; size: 20; color: tile.modelData.color }
                            ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; text: tile.modelData.name; textStyle: ZvText.xs(ZvTheme.textPrimary, 600) }
                        }
                        Rectangle {
                            visible: tile.current
                            width: 16; height: 16; radius: 8
                            color: ZvTheme.accent
                            anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 4
                            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF00C); size: 9; color: "white" }
                        }
                        ZvHover {
                            id: tileHover
                            objectName: "paymentType"
                            anchors.fill: parent
                            focusRadius: tile.radius
                            onTapped: form.selectType(tile.modelData.id)
                        }
                    }
                }
            }
            ZvLabel {
                visible: form.typeError.length > 0 || !!form.fieldErrors.payment_type_id
                text: form.typeError.length > 0 ? form.typeError : (form.fieldErrors.payment_type_id || "")
                textStyle: ZvText.s13("#DC2626")
            }
        }

        ZvFormGrid {
            width: root.width
            columns: 2
            ZvTextField {
                objectName: "paymentReference"
                label: qsTr("Référence (optionnel)")
                placeholder: qsTr("Numéro de transaction, référence bancaire...")
                prefixIcon: ZvIcons.solid(0x23)
                text: form.reference
                errorText: form.fieldErrors.reference || ""
                onChanged: (value) => form.reference = value
            }
            ZvTextField {
                objectName: "paymentNotes"
                label: qsTr("Notes (optionnel)")
                placeholder: qsTr("Informations complémentaires")
                text: form.notes
                errorText: form.fieldErrors.reason || ""
                onChanged: (value) => form.notes = value
            }
        }
    }

    Flow {
        width: root.width
        layoutDirection: Qt.RightToLeft
        spacing: 8
        ZvButton {
            objectName: "paymentSave"
            label: qsTr("Enregistrer le paiement")
            icon: ZvIcons.solid(0xF00C)
            sending: form.saving
            onClicked: form.save(false)
        }
        ZvButton {
            objectName: "paymentSaveAnother"
            label: qsTr("Enregistrer et ajouter un autre")
            variant: ZvButtonVariant.Outline
            icon: ZvIcons.solid(0x2B)
            sending: form.saving
            onClicked: form.save(true)
        }
        ZvButton {
            objectName: "paymentClose"
            label: form.saved ? qsTr("Fermer") : qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: !form.saving
            onClicked: ZvOverlay.close(form.saved)
        }
    }
}
