import QtQuick
import Orvantis.Ui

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
                color: /^[0-9a-fA-F]{6}$/.test(root.editor ? root.editor.text : root.initialDigits) ? "#" + (root.editor ? root.editor.text : root.initialDigits) : "#9E9E9E"
            }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: "#"; textStyle: ZvText.mono(ZvTheme.textMuted, 13) }
        }
    }
    onChanged: (text) => {
        if (/^[0-9a-fA-F]{6}$/.test(text))
            root.colourPicked("#" + text.toLowerCase());
    }
}
