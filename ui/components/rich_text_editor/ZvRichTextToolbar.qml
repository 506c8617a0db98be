import QtQuick
import Orvantis.Ui

// The rich text editor's strip of formatting controls: inline toggles, colour, font and size
// menus, lists, alignments, link and clearing, each showing the state of the current style or
// line of the controller and acting on it. The menus open as popovers at their control.
Rectangle {
    id: root

    required property ZvRichTextController controller

    readonly property var sizes: [1, 2, 3, 4, 5, 6]
    readonly property var families: ["DM Sans", "Inter", "Poppins", "Arial", "Helvetica", "Times New Roman", "Georgia", "Courier New", "Verdana"]
    readonly property var palette: ["#000000", "#374151", "#ef4444", "#f59e0b", "#10b981", "#3b82f6", "#6366f1", "#8b5cf6", "#ec4899", "#ffffff"]
    readonly property int currentPixels: root.pixelsOf(root.controller.fontSize === 0 ? 3 : root.controller.fontSize)
    property ZvOverlayRequest request: null

    function pixelsOf(step) {
        const table = [12, 14, 16, 18, 24, 32];
        return step >= 1 && step <= 6 ? table[step - 1] : 16;
    }
    function sizeTag(step) {
        return step <= 2 ? "S" : (step <= 4 ? "M" : "L");
    }
    // The family a menu row is drawn in, as the field paints it (see ZvRichTextField).
    function familyOf(family) {
        return family === "DM Sans" ? "Inter" : family;
    }

    function openMenu(anchor, component, width, properties, apply) {
        const request = ZvOverlays.popover(anchor, component, { width: width, gap: 6, properties: properties });
        root.request = request;
        const finish = result => {
            if (root.request === request)
                root.request = null;
            if (result !== undefined && result !== null)
                apply(result);
        };
        if (request.done)
            finish(request.result);
        else
            request.completed.connect(finish);
    }

    objectName: "richTextToolbar"
    implicitHeight: flow.implicitHeight + 8
    color: Qt.rgba(ZvTheme.surfaceAlt.r, ZvTheme.surfaceAlt.g, ZvTheme.surfaceAlt.b, ZvTheme.isDark ? 0.5 : 0.7)

    component TbButton: Rectangle {
        id: button
        property var icon
        property string tooltip
        property bool active: false
        signal activated
        width: 28
        height: 26
        radius: 6
        color: active ? ZvTheme.accentSoft : (hover.hovered ? ZvTheme.hover : "transparent")
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Accessible.role: Accessible.Button
        Accessible.name: button.tooltip
        ZvIcon {
            anchors.centerIn: parent
            icon: button.icon
            size: 16
            color: button.active ? ZvTheme.accent : ZvTheme.textSecondary
            visible: button.icon !== undefined
        }
        ZvHover {
            id: hover
            anchors.fill: parent
            onTapped: button.activated()
        }
        ZvTooltip { text: button.tooltip }
    }

    component TbChip: Rectangle {
        id: chip
        property string label
        signal activated
        height: 26
        radius: 6
        color: hover.hovered ? ZvTheme.hover : "transparent"
        border.width: 1
        border.color: ZvTheme.border
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Accessible.role: Accessible.Button
        Accessible.name: chip.label
        ZvLabel {
            x: 8
            width: parent.width - 30
            height: parent.height
            text: chip.label
            textStyle: ZvText.xs(ZvTheme.textPrimary)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ZvIcon {
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            icon: "expand_more"
            size: 14
            color: ZvTheme.textMuted
        }
        ZvHover {
            id: hover
            anchors.fill: parent
            onTapped: chip.activated()
        }
    }

    component Rule: Rectangle {
        width: 1
        height: 18
        color: ZvTheme.divider
    }

    component MenuRow: Rectangle {
        id: row
        property string label
        property var labelStyle: null
        property string family
        property string tag
        signal chosen
        width: parent ? parent.width : 0
        height: 32
        radius: 8
        color: hover.hovered ? ZvTheme.accentSoft : "transparent"
        ZvLabel {
            x: 10
            width: parent.width - 20 - (row.tag.length > 0 ? 24 : 0)
            height: parent.height
            text: row.label
            textStyle: row.labelStyle ? row.labelStyle : ZvText.sm(ZvTheme.textPrimary)
            font.family: row.family.length > 0 ? root.familyOf(row.family) : textStyle.family
            font.pixelSize: row.family.length > 0 ? 13 : textStyle.size
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ZvLabel {
            visible: row.tag.length > 0
            anchors.right: parent.right
            anchors.rightMargin: 10
            height: parent.height
            text: row.tag
            textStyle: ZvText.xs(ZvTheme.textMuted, 700)
        }
        ZvHover {
            id: hover
            anchors.fill: parent
            onTapped: row.chosen()
        }
    }

    Component {
        id: sizeMenu
        ZvPopoverPanel {
            objectName: "richTextSizeMenu"
            padding: 6
            radius: 12
            Column {
                width: parent.width
                Repeater {
                    model: root.sizes
                    delegate: MenuRow {
                        required property int modelData
                        objectName: "richTextSize" + modelData
                        label: root.pixelsOf(modelData) + "px"
                        labelStyle: ZvText.sans(ZvTheme.textPrimary, Math.min(root.pixelsOf(modelData), 18), 400)
                        tag: root.sizeTag(modelData)
                        onChosen: ZvOverlay.close(modelData)
                    }
                }
            }
        }
    }

    Component {
        id: fontMenu
        ZvPopoverPanel {
            objectName: "richTextFontMenu"
            padding: 6
            radius: 12
            Column {
                width: parent.width
                MenuRow {
                    objectName: "richTextFontDefault"
                    label: qsTr("Par défaut")
                    onChosen: ZvOverlay.close("")
                }
                Repeater {
                    model: root.families
                    delegate: MenuRow {
                        required property string modelData
                        objectName: "richTextFont " + modelData
                        label: modelData
                        family: modelData
                        onChosen: ZvOverlay.close(modelData)
                    }
                }
            }
        }
    }

    Component {
        id: paletteMenu
        ZvPopoverPanel {
            objectName: "richTextPalette"
            padding: 10
            radius: 12
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: root.palette
                    delegate: Rectangle {
                        required property string modelData
                        objectName: "richTextSwatch" + modelData
                        width: 24
                        height: 24
                        radius: 6
                        color: modelData
                        border.width: swatchHover.hovered ? 2 : 1
                        border.color: swatchHover.hovered ? ZvTheme.accent : ZvTheme.border
                        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                        ZvHover {
                            id: swatchHover
                            anchors.fill: parent
                            onTapped: ZvOverlay.close(parent.modelData)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: linkMenu
        ZvPopoverPanel {
            id: linkPanel
            objectName: "richTextLinkPanel"
            property string initialLink
            property string value: initialLink
            property string refusal
            function submit() {
                const text = linkPanel.value.trim();
                if (text.length > 0 && text !== "https://" && !root.controller.isSafeLink(text)) {
                    linkPanel.refusal = qsTr("Adresse non autorisée : seuls les liens web, e-mail et téléphone sont acceptés");
                    return;
                }
                ZvOverlay.close(linkPanel.value);
            }
            padding: 14
            radius: 12
            Column {
                width: parent.width
                spacing: 10
                ZvTextField {
                    objectName: "richTextLinkField"
                    width: parent.width
                    label: qsTr("Adresse du lien")
                    placeholder: "https://"
                    initialValue: linkPanel.initialLink
                    autofocus: true
                    errorText: linkPanel.refusal
                    onChanged: text => { linkPanel.value = text; linkPanel.refusal = ""; }
                    onSubmitted: linkPanel.submit()
                }
                Row {
                    anchors.right: parent.right
                    spacing: 8
                    ZvButton {
                        objectName: "richTextLinkRemove"
                        label: qsTr("Retirer")
                        variant: ZvButtonVariant.Ghost
                        size: ZvButtonSize.Sm
                        onClicked: ZvOverlay.close("")
                    }
                    ZvButton {
                        objectName: "richTextLinkApply"
                        label: qsTr("Appliquer")
                        size: ZvButtonSize.Sm
                        onClicked: linkPanel.submit()
                    }
                }
            }
        }
    }

    Flow {
        id: flow
        x: 6
        y: 4
        width: parent.width - 12
        spacing: 2

        TbButton {
            objectName: "richTextBold"
            icon: "format_bold"
            tooltip: qsTr("Gras (Ctrl+B)")
            active: root.controller.bold
            onActivated: root.controller.toggle(ZvRichTextController.Bold)
        }
        TbButton {
            objectName: "richTextItalic"
            icon: "format_italic"
            tooltip: qsTr("Italique (Ctrl+I)")
            active: root.controller.italic
            onActivated: root.controller.toggle(ZvRichTextController.Italic)
        }
        TbButton {
            objectName: "richTextUnderline"
            icon: "format_underlined"
            tooltip: qsTr("Souligné (Ctrl+U)")
            active: root.controller.underline
            onActivated: root.controller.toggle(ZvRichTextController.Underline)
        }
        TbButton {
            objectName: "richTextStrike"
            icon: "format_strikethrough"
            tooltip: qsTr("Barré")
            active: root.controller.strike
            onActivated: root.controller.toggle(ZvRichTextController.Strike)
        }
        Item { width: 7; height: 26; Rule { anchors.centerIn: parent } }
        TbButton {
            id: colorButton
            objectName: "richTextColor"
            tooltip: qsTr("Couleur du texte")
            onActivated: root.openMenu(colorButton, paletteMenu, 176, {}, color => root.controller.setColor(color === "#000000" ? "" : color))
            ZvIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 3
                icon: "text_format"
                size: 15
                color: ZvTheme.textSecondary
            }
            Rectangle {
                objectName: "richTextColorBar"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 19
                width: 14
                height: 3
                color: root.controller.colorValue.valid ? root.controller.colorValue : ZvTheme.textPrimary
            }
        }
        TbChip {
            id: fontChip
            objectName: "richTextFontChip"
            width: 96
            label: root.controller.fontFamily.length > 0 ? root.controller.fontFamily : qsTr("Police")
            onActivated: root.openMenu(fontChip, fontMenu, 200, {}, family => root.controller.setFontFamily(family))
        }
        TbChip {
            id: sizeChip
            objectName: "richTextSizeChip"
            width: 58
            label: root.currentPixels + "px"
            onActivated: root.openMenu(sizeChip, sizeMenu, 140, {}, step => root.controller.setFontSize(step === 3 ? 0 : step))
        }
        Item { width: 7; height: 26; Rule { anchors.centerIn: parent } }
        TbButton {
            objectName: "richTextBullets"
            icon: "format_list_bulleted"
            tooltip: qsTr("Liste à puces")
            active: root.controller.list === "ul"
            onActivated: root.controller.toggleList("ul")
        }
        TbButton {
            objectName: "richTextNumbers"
            icon: "format_list_numbered"
            tooltip: qsTr("Liste numérotée")
            active: root.controller.list === "ol"
            onActivated: root.controller.toggleList("ol")
        }
        Item { width: 7; height: 26; Rule { anchors.centerIn: parent } }
        TbButton {
            objectName: "richTextAlignLeft"
            icon: "format_align_left"
            tooltip: qsTr("Aligner à gauche")
            active: root.controller.align === "" || root.controller.align === "left"
            onActivated: root.controller.setAlign("")
        }
        TbButton {
            objectName: "richTextAlignCenter"
            icon: "format_align_center"
            tooltip: qsTr("Centrer")
            active: root.controller.align === "center"
            onActivated: root.controller.setAlign("center")
        }
        TbButton {
            objectName: "richTextAlignRight"
            icon: "format_align_right"
            tooltip: qsTr("Aligner à droite")
            active: root.controller.align === "right"
            onActivated: root.controller.setAlign("right")
        }
        TbButton {
            objectName: "richTextJustify"
            icon: "format_align_justify"
            tooltip: qsTr("Justifier")
            active: root.controller.align === "justify"
            onActivated: root.controller.setAlign("justify")
        }
        Item { width: 7; height: 26; Rule { anchors.centerIn: parent } }
        TbButton {
            id: linkButton
            objectName: "richTextLink"
            icon: "link"
            tooltip: qsTr("Lien")
            active: root.controller.hasLink
            onActivated: root.openMenu(linkButton, linkMenu, 300, { initialLink: root.controller.hasLink ? root.controller.link : "https://" }, text => {
                const target = text.trim();
                root.controller.setLink(target === "https://" ? "" : target);
            })
        }
        TbButton {
            objectName: "richTextClear"
            icon: "format_clear"
            tooltip: qsTr("Effacer la mise en forme")
            onActivated: root.controller.clearFormatting()
        }
    }
}
