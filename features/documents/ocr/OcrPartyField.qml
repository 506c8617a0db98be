import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The supplier or customer of a card: searches the options as the user types (at most 8, by
// name or VAT number, no accent folding), links the option of the same name at start, and can
// create (or find) the party from the typed name.
Item {
    id: root

    property string initialText
    property var options: []
    property string createLabel
    property string kind: "supplier"
    property OcrSession session: null
    property string vat
    signal selected(string label, var id)

    property var selectedId: null
    property bool creating: false
    readonly property string requestId: objectName + "_" + Math.random()
    readonly property string query: input.text.trim().toLowerCase()
    readonly property var filtered: {
        const out = [];
        for (let i = 0; i < options.length && out.length < 8; ++i) {
            const o = options[i];
            if (query.length === 0 || o.label.toLowerCase().indexOf(query) >= 0 || (o.hint && o.hint.toLowerCase().indexOf(query) >= 0))
                out.push(o);
        }
        return out;
    }
    readonly property bool hasExact: options.some(o => o.label.trim().toLowerCase() === query)
    readonly property bool listOpen: input.inputFocused || closeDelay.running

    implicitHeight: 30
    height: 30

    Component.onCompleted: {
        input.text = initialText;
        const wanted = initialText.trim().toLowerCase();
        if (wanted.length === 0)
            return;
        for (let i = 0; i < options.length; ++i) {
            if (options[i].label.trim().toLowerCase() === wanted) {
                selectedId = options[i].id;
                selected(options[i].label, options[i].id);
                return;
            }
        }
    }

    function choose(option) {
        input.text = option.label;
        selectedId = option.id;
        selected(option.label, option.id);
        input.input.focus = false;
    }
    function create() {
        const name = input.text.trim();
        if (name.length === 0 || creating || !session)
            return;
        creating = true;
        session.createParty(kind, name, vat, requestId);
    }

    Connections {
        target: root.session
        function onPartyCreated(requestId, option, error) {
            if (requestId !== root.requestId)
                return;
            root.creating = false;
            if (error.length > 0 || option.id === undefined) {
                if (error.length > 0)
                    root.session.context.toast(error, ZvToasts.Error);
                return;
            }
            const who = root.kind === "supplier" ? qsTr("Fournisseur") : qsTr("Client");
            const existed = root.options.some(o => o.id === option.id);
            if (existed)
                root.session.context.toast(qsTr("{who} existant sélectionné : {label}").replace("{who}", who).replace("{label}", option.label), ZvToasts.Info);
            else
                root.session.context.toast(qsTr("{who} « {label} » créé").replace("{who}", who).replace("{label}", option.label), ZvToasts.Success);
            root.choose(option);
        }
    }

    OcrMiniInput {
        id: input
        objectName: "ocrPartyInput"
        width: parent.width
        placeholder: qsTr("Rechercher...")
        trailingIcon: root.selectedId !== null ? "fa-solid fa-circle-check" : input.text.trim().length > 0 ? ZvIcons.solid(0xF067) : null
        trailingColor: root.selectedId !== null ? "#16A34A" : "#7C3AED"
        onEdited: (text) => { root.selectedId = null; root.selected(text, null); }
        onInputFocusedChanged: if (!inputFocused) closeDelay.restart()
    }
    Timer { id: closeDelay; interval: 150 }

    Rectangle {
        id: suggestions
        objectName: "ocrPartySuggestions"
        visible: root.listOpen
        z: 100
        y: input.height + 4
        width: input.width > 0 ? input.width : 200
        height: Math.min(160, list.implicitHeight)
        radius: 8
        color: ZvTheme.surface
        border.color: ZvTheme.border
        clip: true
        // The panel's shadow, outside its clip.
        ZvBoxShadow {
            parent: suggestions.parent
            visible: suggestions.visible
            z: suggestions.z - 0.5
            x: suggestions.x - extent
            y: suggestions.y - extent
            width: suggestions.width + 2 * extent
            height: suggestions.height + 2 * extent
            radius: suggestions.radius
            color: "#260F172A"
            offsetY: 4
            blur: 12
        }
        Flickable {
            anchors.fill: parent
            contentHeight: list.implicitHeight
            Column {
                id: list
                width: parent.width
                Text {
                    visible: root.filtered.length === 0 && input.text.trim().length === 0
                    text: qsTr("Aucun résultat"); leftPadding: 10; topPadding: 8; bottomPadding: 8
                    font.pixelSize: 12; color: ZvTheme.textMuted
                }
                Repeater {
                    model: root.filtered
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "ocrPartyOption_" + modelData.id
                        width: list.width; height: 30
                        color: optionHover.hovered ? ZvTheme.hover : "transparent"
                        Text { x: 10; width: parent.width - 20 - hint.implicitWidth; anchors.verticalCenter: parent.verticalCenter; text: modelData.label; textFormat: Text.PlainText; elide: Text.ElideRight; font.pixelSize: 12; color: ZvTheme.textPrimary }
                        Text { id: hint; anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; visible: modelData.hint.length > 0; text: modelData.hint; font.pixelSize: 10; color: ZvTheme.textMuted }
                        ZvHover { id: optionHover; anchors.fill: parent; onTapped: root.choose(modelData) }
                    }
                }
                Rectangle { visible: createRow.visible && root.filtered.length > 0; width: list.width; height: 1; color: ZvTheme.divider }
                Rectangle {
                    id: createRow
                    objectName: "ocrPartyCreate"
                    visible: input.text.trim().length > 0 && !root.hasExact
                    width: list.width; height: 30
                    color: createHover.hovered ? ZvTheme.hover : "transparent"
                    Row {
                        x: 10; spacing: 6
                        anchors.verticalCenter: parent.verticalCenter
                        ZvIcon { visible: !root.creating; icon: ZvIcons.solid(0xF067); size: 11; color: "#7C3AED"; anchors.verticalCenter: parent.verticalCenter }
                        ZvDotsLoader { visible: root.creating; dotSize: 4; spacing: 2; anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            objectName: "ocrPartyCreateText"
                            text: root.createLabel + " « " + input.text.trim() + " »"
                            textFormat: Text.PlainText
                            font.pixelSize: 12; font.weight: Font.DemiBold; color: "#7C3AED"
                        }
                    }
                    ZvHover { id: createHover; anchors.fill: parent; onTapped: root.create() }
                }
            }
        }
    }
}
