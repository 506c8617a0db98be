import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Transactions

// The body of "Filtres avancés": the seven sections in a rail (a strip of chips on a phone) beside the chosen one, and
// the footer with "Réinitialiser", "Annuler" and "Appliquer". Closes with true once applied.
Item {
    id: root

    property TransactionFiltersHolder holder: null
    property var paymentTypes: []
    readonly property bool mobile: ZvBreakpoint.isMobile(Window.window ? Window.window.width : 1280)
    readonly property var sections: [
        { title: qsTr("Période"), icon: ZvIcons.regular(0xF133) },
        { title: qsTr("Type de transaction"), icon: ZvIcons.solid(0xF338) },
        { title: qsTr("Type de paiement"), icon: ZvIcons.regular(0xF09D) },
        { title: qsTr("Source"), icon: ZvIcons.solid(0xE4E2) },
        { title: qsTr("Contact"), icon: ZvIcons.solid(0xF007) },
        { title: qsTr("Document lié"), icon: ZvIcons.regular(0xF15B) },
        { title: qsTr("Fourchette de montant"), icon: ZvIcons.solid(0xF153) }
    ]

    objectName: "txFiltersBody"
    implicitWidth: 672
    implicitHeight: 360 + (mobile ? 44 : 0) + footer.height

    TransactionFiltersState {
        id: st
        objectName: "txFiltersState"
        context: AppServices.pageContext
        holder: root.holder
        onAppliedFilters: root.ZvOverlay.close(true)
    }

    component RadioList: Column {
        id: list
        property var options: []
        property var value
        signal picked(var value)
        spacing: 6
        Repeater {
            model: list.options
            ZvRadio {
                required property var modelData
                value: modelData.value
                groupValue: list.value
                label: modelData.label
                onChanged: (value) => list.picked(value)
            }
        }
    }

    // Phone: the strip of section chips.
    Flickable {
        id: strip
        visible: root.mobile
        width: root.width
        height: visible ? 44 : 0
        contentWidth: chips.implicitWidth + 24
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chips
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Repeater {
                model: root.sections
                Rectangle {
                    required property var modelData
                    required property int index
                    readonly property bool chosen: st.section === index
                    width: chipText.implicitWidth + 20
                    height: 30
                    radius: 15
                    color: chosen ? ZvTheme.accentSoft : ZvTheme.surfaceAlt
                    border.width: 1
                    border.color: chosen ? ZvTheme.accent : ZvTheme.border
                    ZvLabel { id: chipText; anchors.centerIn: parent; text: modelData.title; textStyle: ZvText.sans(chosen ? ZvTheme.accent : ZvTheme.textSecondary, 12, 600) }
                    ZvHover { anchors.fill: parent; onTapped: st.selectSection(index) }
                }
            }
        }
    }

    // Wider: the rail of sections with their markers.
    Rectangle {
        id: rail
        visible: !root.mobile
        y: strip.height
        width: visible ? 220 : 0
        height: 360
        color: Qt.rgba(ZvTheme.pageBg.r, ZvTheme.pageBg.g, ZvTheme.pageBg.b, 0.5)
        Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: ZvTheme.border }
        Column {
            width: parent.width - 1
            topPadding: 8
            Repeater {
                model: root.sections
                Rectangle {
                    required property var modelData
                    required property int index
                    readonly property bool chosen: st.section === index
                    objectName: "txFiltersSection" + index
                    width: rail.width - 1
                    height: 44
                    color: chosen ? ZvTheme.accentSoft : (rowHover.hovered ? ZvTheme.hover : "transparent")
                    ZvIcon {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        icon: modelData.icon
                        size: 14
                        color: chosen ? "#FF4F46E5" : ZvTheme.textMuted
                    }
                    ZvLabel {
                        x: 40
                        width: parent.width - 40 - 36
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.title
                        elide: Text.ElideRight
                        textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 600)
                    }
                    ZvCountBadge {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        visible: st.counts[index] > 0
                        count: st.counts[index]
                        color: "#FFEF4444"
                        size: 18
                        maximum: 99
                    }
                    ZvHover { id: rowHover; anchors.fill: parent; onTapped: st.selectSection(index) }
                }
            }
        }
    }

    Flickable {
        x: rail.width + 16
        y: strip.height + 16
        width: root.width - rail.width - 32
        height: 360 - 32
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: content
            width: parent.width
            spacing: 12

            Column {
                visible: st.section === 0
                width: parent.width
                spacing: 12
                OpsDateField {
                    objectName: "txFiltersFrom"
                    width: parent.width
                    label: qsTr("Du"); placeholder: "jj-mm-aaaa"; clearable: true
                    value: isNaN(st.from) ? null : st.from
                    onChanged: (day) => st.setFrom(day)
                    onCleared: st.setFrom(new Date(NaN))
                }
                OpsDateField {
                    objectName: "txFiltersTo"
                    width: parent.width
                    label: qsTr("Au"); placeholder: "jj-mm-aaaa"; clearable: true
                    value: isNaN(st.to) ? null : st.to
                    onChanged: (day) => st.setTo(day)
                    onCleared: st.setTo(new Date(NaN))
                }
            }
            RadioList {
                visible: st.section === 1
                value: st.direction
                options: [{ value: "all", label: qsTr("Toutes") }, { value: "in", label: qsTr("Entrées (+)") }, { value: "out", label: qsTr("Sorties (−)") }]
                onPicked: (value) => st.setDirection(value)
            }
            RadioList {
                visible: st.section === 2
                value: st.paymentTypeId === undefined ? -1 : st.paymentTypeId
                options: {
                    const list = [{ value: -1, label: qsTr("Tous les types") }];
                    for (let i = 0; i < root.paymentTypes.length; ++i)
                        list.push({ value: root.paymentTypes[i].id, label: root.paymentTypes[i].name });
                    return list;
                }
                onPicked: (value) => st.setPaymentType(value === -1 ? undefined : value)
            }
            RadioList {
                visible: st.section === 3
                value: st.source
                options: [{ value: "all", label: qsTr("Toutes les sources") }, { value: "internal", label: qsTr("Interne") },
                    { value: "bank_sync", label: qsTr("Sync bancaire") }, { value: "stripe", label: qsTr("Stripe") }, { value: "mollie", label: qsTr("Mollie") }]
                onPicked: (value) => st.setSource(value)
            }
            ZvTextField {
                visible: st.section === 4
                objectName: "txFiltersContact"
                width: parent.width
                label: qsTr("Contact")
                placeholder: qsTr("Nom du client ou du fournisseur")
                prefixIcon: ZvIcons.solid(0xF007)
                text: st.contactText
                onChanged: (text) => st.contactText = text
            }
            RadioList {
                visible: st.section === 5
                value: st.document
                options: [{ value: "all", label: qsTr("Tous") }, { value: "with", label: qsTr("Avec document") }, { value: "without", label: qsTr("Sans document") }]
                onPicked: (value) => st.setDocument(value)
            }
            Column {
                visible: st.section === 6
                width: parent.width
                spacing: 12
                ZvTextField {
                    objectName: "txFiltersMin"
                    width: parent.width
                    label: qsTr("Minimum"); placeholder: "0,00"; suffixText: "€"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: st.minText
                    onChanged: (text) => st.minText = text
                }
                ZvTextField {
                    objectName: "txFiltersMax"
                    width: parent.width
                    label: qsTr("Maximum"); placeholder: "0,00"; suffixText: "€"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: st.maxText
                    onChanged: (text) => st.maxText = text
                }
            }
        }
    }

    Rectangle {
        id: footer
        y: strip.height + 360
        width: root.width
        height: 60
        color: Qt.rgba(ZvTheme.pageBg.r, ZvTheme.pageBg.g, ZvTheme.pageBg.b, 0.5)
        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
        ZvButton {
            objectName: "txFiltersReset"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            size: ZvButtonSize.Sm
            variant: ZvButtonVariant.Ghost
            icon: ZvIcons.solid(0xF021)
            label: qsTr("Réinitialiser")
            onClicked: st.reset()
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZvButton {
                objectName: "txFiltersCancel"
                size: ZvButtonSize.Sm
                variant: ZvButtonVariant.Secondary
                label: qsTr("Annuler")
                onClicked: root.ZvOverlay.dismiss()
            }
            ZvButton {
                objectName: "txFiltersApply"
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF00C)
                label: qsTr("Appliquer")
                onClicked: st.apply()
            }
        }
    }
}
