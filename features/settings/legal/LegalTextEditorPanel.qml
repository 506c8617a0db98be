import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The terms editor: header, formatting toolbar working on the HTML source, the A4 preview or the
// source sheet, and the footer whose "Enregistrer" stays disabled (the terms are stored on the web).
Rectangle {
    id: root

    property string html
    property string title: qsTr("Conditions Générales")
    property string subtitle: qsTr("Format A4 portrait")
    property string notice
    readonly property alias state: panel
    readonly property alias sourceField: source

    signal closeRequested()

    function toggleHtml() {
        const text = panel.toggleHtml(source.text);
        if (panel.htmlMode)
            source.text = text;
    }
    function runCommand(name, value) {
        const r = panel.command(name, value === undefined ? "" : String(value), source.text, source.selectionStart, source.selectionEnd);
        source.text = r.text;
        source.select(r.start, r.end);
        source.forceActiveFocus();
    }
    function pickFontSize(anchor) {
        const request = ZvOverlays.popover(anchor, sizeMenu, { width: 96, gap: 6, properties: { labels: panel.fontSizeLabels, current: panel.fontSize } });
        const finish = result => {
            if (result === undefined || result === null)
                return;
            panel.setFontSize(Number(result));
            root.runCommand("fontSize", String(Number(result)));
        };
        if (request.done) finish(request.result); else request.completed.connect(finish);
    }
    function pickColor(anchor) {
        const request = ZvOverlays.popover(anchor, colorPanel, { width: 216, gap: 6, properties: { swatches: panel.swatches } });
        const finish = result => {
            if (result !== undefined && result !== null && String(result).length > 0)
                root.runCommand("foreColor", String(result));
        };
        if (request.done) finish(request.result); else request.completed.connect(finish);
    }

    objectName: "legalTextEditorPanel"
    color: ZvTheme.surface
    radius: 20
    border.width: 1
    border.color: ZvTheme.border
    clip: true

    LegalTextEditorPanelState {
        id: panel
        objectName: "legalEditorPanelState"
        initialHtml: root.html
    }
    Component { id: sizeMenu; LegalFontSizeMenu {} }
    Component { id: colorPanel; LegalColorPanel {} }

    // ---- header ----
    Item {
        id: header
        width: parent.width
        height: 72
        SettingsGradientIcon {
            id: badge
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            icon: ZvIcons.solid(0xF56C)
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: closeButton.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel { width: parent.width; text: root.title; textStyle: ZvText.base(ZvTheme.textPrimary, 700); elide: Text.ElideRight }
            ZvLabel { width: parent.width; text: root.subtitle; textStyle: ZvText.xs(ZvTheme.textMuted); elide: Text.ElideRight }
        }
        ZvIconButton {
            id: closeButton
            objectName: "legalEditorClose"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            icon: ZvIcons.solid(0xF00D)
            tooltip: qsTr("Fermer")
            onClicked: root.closeRequested()
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
    }

    // ---- toolbar ----
    Item {
        id: toolbar
        anchors.top: header.bottom
        width: parent.width
        height: tools.implicitHeight + 16
        Flow {
            id: tools
            objectName: "legalEditorToolbar"
            x: 16
            y: 8
            width: parent.width - 32 - htmlButton.width - 8
            spacing: 2
            Repeater {
                model: [
                    { tip: qsTr("Gras"), cmd: "bold", icon: 0xF032 },
                    { tip: qsTr("Italique"), cmd: "italic", icon: 0xF033 },
                    { tip: qsTr("Souligné"), cmd: "underline", icon: 0xF0CD },
                    { tip: qsTr("Barré"), cmd: "strikeThrough", icon: 0xF0CC, rule: true },
                    { tip: qsTr("Aligner à gauche"), cmd: "justifyLeft", icon: 0xF036 },
                    { tip: qsTr("Centrer"), cmd: "justifyCenter", icon: 0xF037 },
                    { tip: qsTr("Aligner à droite"), cmd: "justifyRight", icon: 0xF038 },
                    { tip: qsTr("Justifier"), cmd: "justifyFull", icon: 0xF039, rule: true },
                    { tip: qsTr("Liste à puces"), cmd: "insertUnorderedList", icon: 0xF0CA },
                    { tip: qsTr("Liste numérotée"), cmd: "insertOrderedList", icon: 0xF0CB, rule: true },
                    { tip: qsTr("Augmenter le retrait"), cmd: "indent", icon: 0xF03C },
                    { tip: qsTr("Diminuer le retrait"), cmd: "outdent", icon: 0xF03B, rule: true }
                ]
                Row {
                    required property var modelData
                    spacing: 2
                    LegalSquareButton {
                        objectName: "legalTool_" + parent.modelData.cmd
                        icon: ZvIcons.solid(parent.modelData.icon)
                        tooltip: parent.modelData.tip
                        onTapped: root.runCommand(parent.modelData.cmd, "")
                    }
                    Rectangle {
                        visible: parent.modelData.rule === true
                        width: 1
                        height: 20
                        anchors.verticalCenter: parent.verticalCenter
                        color: ZvTheme.divider
                    }
                }
            }
            LegalSquareButton {
                id: sizeButton
                objectName: "legalToolFontSize"
                tooltip: ""
                face: Row {
                    spacing: 4
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: panel.fontSizeLabel; textStyle: ZvText.xs(ZvTheme.textSecondary, 600) }
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF078); size: 9; color: ZvTheme.textMuted }
                }
                onTapped: root.pickFontSize(sizeButton)
            }
            LegalSquareButton {
                id: colorButton
                objectName: "legalToolColor"
                icon: ZvIcons.solid(0xF53F)
                tooltip: qsTr("Couleur du texte")
                onTapped: root.pickColor(colorButton)
            }
        }
        LegalSquareButton {
            id: htmlButton
            objectName: "legalToolHtml"
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 8
            icon: ZvIcons.solid(0xF121)
            tooltip: qsTr("HTML")
            active: panel.htmlMode
            iconColor: panel.htmlMode ? "#FF6366F1" : ZvTheme.textSecondary
            onTapped: root.toggleHtml()
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
    }

    // ---- body ----
    Item {
        id: body
        anchors.top: toolbar.bottom
        anchors.bottom: footer.top
        width: parent.width
        clip: true

        LegalEditablePage {
            objectName: "legalEditorPreview"
            anchors.fill: parent
            visible: !panel.htmlMode
            controller: panel.editor
            desk: ZvTheme.isDark ? ZvTheme.pageBg : "#FFF3F4F6"
            doubleTapEnabled: true
            onDoubleTapped: root.toggleHtml()
        }
        Rectangle {
            anchors.fill: parent
            visible: panel.htmlMode
            color: ZvTheme.isDark ? ZvTheme.pageBg : "#FFF3F4F6"
            Flickable {
                id: sourceFlick
                anchors.fill: parent
                contentHeight: sourceSheet.height + 48
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Rectangle {
                    id: sourceSheet
                    objectName: "legalSourceSheet"
                    width: Math.min(794, sourceFlick.width - 48)
                    x: (sourceFlick.width - width) / 2
                    y: 24
                    height: Math.max(1123, source.implicitHeight + 48)
                    radius: 4
                    color: ZvTheme.isDark ? ZvTheme.surface : "white"
                    border.width: source.activeFocus ? 2 : 1
                    border.color: source.activeFocus ? "#FF6366F1" : ZvTheme.border
                    TextEdit {
                        id: source
                        objectName: "legalSourceField"
                        x: 24
                        y: 24
                        width: parent.width - 48
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        selectByMouse: true
                        persistentSelection: true
                        font.family: ZvText.mono().family
                        font.pixelSize: 14
                        color: ZvTheme.textPrimary
                        selectionColor: Qt.rgba(0x63 / 255, 0x66 / 255, 0xF1 / 255, 0.3)
                        selectedTextColor: ZvTheme.textPrimary
                        // At least 48 lines of 14 × 1.43.
                        height: Math.max(48 * 20, implicitHeight)
                    }
                }
            }
        }
    }

    // ---- footer ----
    Item {
        id: footer
        readonly property bool wide: width >= 520
        anchors.bottom: parent.bottom
        width: parent.width
        height: (wide ? Math.max(texts.implicitHeight, buttons.height) : texts.implicitHeight + 12 + buttons.height) + 32
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        Column {
            id: texts
            x: 20
            y: 16
            width: footer.wide ? parent.width - 40 - buttons.width - 16 : parent.width - 40
            spacing: 4
            Row {
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF05A); size: 12; color: ZvTheme.textMuted }
                ZvLabel { text: qsTr("Le contenu sera joint aux documents envoyés"); textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
            ZvLabel {
                objectName: "legalEditorNotice"
                width: parent.width
                text: root.notice
                textStyle: ZvText.xs("#FFD97706")
                wrapMode: Text.Wrap
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: footer.wide ? 16 : texts.y + texts.implicitHeight + 12
            spacing: 8
            ZvButton {
                objectName: "legalEditorCancel"
                label: qsTr("Annuler")
                variant: ZvButtonVariant.Secondary
                onClicked: root.closeRequested()
            }
            Item {
                width: saveButton.implicitWidth
                height: saveButton.implicitHeight
                ZvButton {
                    id: saveButton
                    objectName: "legalEditorSave"
                    label: qsTr("Enregistrer")
                    variant: ZvButtonVariant.Gradient
                    icon: ZvIcons.solid(0xF0C7)
                    enabled: false
                    opacity: 0.5
                }
                ZvHover {
                    anchors.fill: parent
                    cursorShape: Qt.ForbiddenCursor
                }
                ZvTooltip { text: root.notice }
            }
        }
    }
}
