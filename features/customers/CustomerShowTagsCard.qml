import QtQuick
import Orvantis.Ui

// The customer's tags on its page.
ZvCard {
    id: root

    property int customerId: 0
    property var tags: []

    title: qsTr("Tags")

    Flow {
        width: parent.width
        spacing: 6
        ZvLabel {
            visible: root.tags.length === 0
            text: "-"
            textStyle: ZvText.s13(ZvTheme.textMuted)
        }
        Repeater {
            model: root.tags
            ZvBadge {
                required property var modelData
                size: ZvBadgeSize.Sm
                text: modelData.name
                variant: ZvBadgeVariant.Outline
            }
        }
    }
}
