import QtQuick
import Orvantis.Ui

// An e-mail address as plain text; "-" when empty.
ZvLabel {
    id: root

    property string email
    readonly property string shown: (email || "").trim()

    objectName: "emailCell"
    text: shown.length > 0 ? shown : "-"
    textFormat: Text.PlainText
    textStyle: ZvText.s13(shown.length > 0 ? ZvTheme.textPrimary : ZvTheme.textFaint)
    elide: Text.ElideRight
    maximumLineCount: 1
}
