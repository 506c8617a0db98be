import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The body of a post, topic or description: its HTML shown as plain text (else its plain text), selectable.
TextEdit {
    id: root

    property string html
    property string plain
    property zvTextStyle textStyle: ZvText.sm(ZvTheme.textPrimary).withSize(14)

    objectName: "communityRichText"
    text: CommunityLooks.richText(root.html, root.plain)
    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    font.family: root.textStyle.family
    font.pixelSize: root.textStyle.size
    font.weight: root.textStyle.weight
    color: root.textStyle.color
    selectionColor: "#806366F1"
    selectedTextColor: ZvTheme.textPrimary
}
