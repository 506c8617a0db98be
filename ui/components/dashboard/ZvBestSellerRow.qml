import QtQuick
import Orvantis.Ui

// A best-selling product: the highlighted rank and the thumbnail, the name (accent while hovered
// when tappable), the sold count ("vente" / "ventes") | the amount, and an optional stock bar.
ZvListRow {
    id: root

    property int index: 0
    property string name
    property real soldCount: 0
    property string amountLabel
    property var imageUrl: null
    property Component stockBar: null

    leading: Component {
        Row {
            spacing: 8

            ZvRankLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                index: root.index
                highlight: true
            }
            ZvProductThumb {
                imageUrl: root.imageUrl
            }
        }
    }
    body: Component {
        Column {
            spacing: 1

            ZvHoverName {
                width: Math.min(implicitWidth, parent.width)
                text: root.name
                tappable: root.tappable
            }

            Row {
                width: parent.width

                ZvCountUp {
                    id: sold
                    objectName: "bestSellerCount"
                    width: Math.min(implicitWidth, parent.width)
                    value: root.soldCount
                    duration: 900
                    // Through qsTr in the binding itself, so that the count follows a language change.
                    text: ZvTr.fill(Math.round(shownValue) < 2 ? qsTr("{count} vente") : qsTr("{count} ventes"), { count: Math.round(shownValue) })
                    textStyle: ZvText.xs11(ZvTheme.textMuted)
                }
                ZvLabel {
                    leftPadding: 8
                    rightPadding: 8
                    text: "|"
                    textStyle: ZvText.xs11(ZvTheme.isDark ? ZvTheme.textFaint : "#FFD1D5DB")
                }
                ZvLabel {
                    objectName: "bestSellerAmount"
                    text: root.amountLabel
                    textStyle: ZvText.xs11(ZvTheme.textMuted)
                }
            }
        }
    }
    trailing: root.stockBar
}
