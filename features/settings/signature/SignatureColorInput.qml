import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A colour of the signature as six hexadecimal digits behind a swatch and a "#": only 0-9, a-f
// and A-F get through, and only a complete colour is reported (lower case, with "#").
ZvTextField {
    id: root

    property string initialDigits

    signal colourPicked(string colour)

    dense: true
    maxLength: 6
    initialValue: initialDigits
    inputFilters: [{ filter: (t) => t.replace(/[^0-9a-fA-F]/g, "") }]
    prefix: Component {
        Row {
            spacing: 6
            leftPadding: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 4
                border.width: 1
                border.color: ZvTheme.border
                color: SignatureEditorDraft.swatch(root.editor ? root.editor.text : root.initialDigits)
            }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: "#"; textStyle: ZvText.mono(ZvTheme.textMuted, 13) }
        }
    }
    onChanged: (text) => {
        if (/^[0-9a-fA-F]{6}$/.test(text))
            root.colourPicked("#" + text.toLowerCase());
    }
}
