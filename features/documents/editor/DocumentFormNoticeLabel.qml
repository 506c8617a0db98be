import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// A field label followed by the web-only notice, above the fields the backend's mobile API does
// not carry.
Row {
    id: root

    property string text

    objectName: "documentFormNoticeLabel"
    spacing: 6
    ZvFieldLabel { anchors.verticalCenter: parent.verticalCenter; text: root.text }
    DocumentFormNoticeApi { anchors.verticalCenter: parent.verticalCenter }
}
