import QtQuick
import Orvantis.Ui

// The rows' small pictures: payment type boxes (image, fallback, badge colour, badge image,
// default badge colour), product thumbnails (image, fallback), remote images (SVG, bitmap,
// failing bitmap, no path) and stock bars (empty, quarter, full, over 100, not a number).
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    // Every positioner places its items before the scene's height is read.
    onWidthChanged: settle(column)
    function settle(item) {
        for (let i = 0; i < item.children.length; ++i)
            settle(item.children[i])
        if (typeof item.forceLayout === "function")
            item.forceLayout()
    }

    readonly property string svg: "qrc:/Orvantis/Ui/flags/be.svg"
    readonly property string png: "qrc:/Orvantis/Ui/assets/brand/logo_sm.png"

    component Caption: ZvLabel {
        textStyle: ZvText.xs11(ZvTheme.textMuted)
    }
    component Cell: Column {
        property alias caption: caption.text
        default property alias content: holder.data
        spacing: 6
        width: 96
        Item {
            id: holder
            width: 96
            height: 40
        }
        Caption {
            id: caption
            width: 96
            wrapMode: Text.Wrap
        }
    }
    component Fallback: ZvIcon {
        icon: ZvIcons.solid(0xf03e)
        size: 14
        color: ZvTheme.textFaint
    }

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 20

        Flow {
            width: parent.width
            spacing: 12
            Cell { caption: "image"; ZvPaymentTypeBox { imageUrl: root.png } }
            Cell { caption: "sans image"; ZvPaymentTypeBox {} }
            Cell { caption: "pastille couleur"; ZvPaymentTypeBox { badgeColor: "#FF059669" } }
            Cell { caption: "pastille image"; ZvPaymentTypeBox { imageUrl: root.png; badgeImageUrl: root.svg } }
            Cell { caption: "pastille par défaut"; ZvPaymentTypeBox { badgeImageUrl: "file:///nonexistent/b.png" } }
            Cell { caption: "vignette"; ZvProductThumb { imageUrl: root.png } }
            Cell { caption: "vignette vide"; ZvProductThumb {} }
        }

        Flow {
            width: parent.width
            spacing: 12
            Cell { caption: "SVG"; ZvRemoteImage { path: root.svg; size: 32; fallback: Component { Fallback {} } } }
            Cell { caption: "SVG?query"; ZvRemoteImage { path: root.svg + "?v=2"; size: 32; fallback: Component { Fallback {} } } }
            Cell { caption: "bitmap"; ZvRemoteImage { path: root.png; size: 32; fallback: Component { Fallback {} } } }
            Cell { caption: "échec"; ZvRemoteImage { path: "file:///nonexistent/x.png"; size: 32; fallback: Component { Fallback {} } } }
            Cell { caption: "sans chemin"; ZvRemoteImage { size: 32; fallback: Component { Fallback {} } } }
        }

        Flow {
            width: parent.width
            spacing: 12
            Cell { caption: "0 %"; ZvStockBar { percent: 0; quantity: 0 } }
            Cell { caption: "25 %"; ZvStockBar { percent: 25; quantity: 12.5; color: "#FFF59E0B" } }
            Cell { caption: "100 %"; ZvStockBar { percent: 100; quantity: 48; color: "#FF059669" } }
            Cell { caption: "150 %"; ZvStockBar { percent: 150; quantity: 7 } }
            Cell { caption: "NaN"; ZvStockBar { percent: NaN; quantity: 7.5; color: "#FFDC2626" } }
        }
    }
}
